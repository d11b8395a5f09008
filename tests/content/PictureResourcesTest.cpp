// Every resource path the app builds for a picture ("Images/" + N and its two siblings) resolves to a
// built PNG of the size its reader expects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/io/Resources.h"
#include "platform/render/Texture.h"

namespace tinta {
namespace {

constexpr int PictureCount = 30;

struct PictureFolder {
    const char* prefix;  // resource path before the picture number
    int edge;            // pixels, square
};

// The picture loader reads Images/ on large screens and SmallImages/ on small ones; the library
// shows LibraryImages/ in its boxes.
constexpr PictureFolder Folders[] = {{"Images/", 1024}, {"SmallImages/", 512}, {"LibraryImages/", 480}};

TEST(PictureResources, EveryPictureExistsInEverySize) {
    const Resources resources(TINTA_ASSET_DIR);
    for (const PictureFolder& folder : Folders) {
        for (int n = 0; n < PictureCount; ++n) {
            const std::string path = folder.prefix + std::to_string(n);
            std::unique_ptr<Texture> texture = resources.LoadTexture(path);
            if (!texture) {
                ADD_FAILURE() << path << " is missing or does not decode";
                continue;
            }
            EXPECT_EQ(texture->Width(), folder.edge) << path;
            EXPECT_EQ(texture->Height(), folder.edge) << path;
        }
    }
}

}  // namespace
}  // namespace tinta
