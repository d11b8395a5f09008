/*
 * Checks how assets are found and read, against a throwaway folder tree that holds good files, a
 * broken one and files just outside the asset folder. The fixture builds that tree for each test
 * and deletes it afterwards, and a test points a Resources object at its asset folder. The last
 * two tests use no fixture; they check how the asset folder itself is chosen, from the program's
 * path or from the environment.
 */
#include "platform/io/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/Log.h"
#include "platform/io/Png.h"

namespace tinta {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are created first. The stream is a temporary that is flushed and closed
// at the end of the statement, so the file can be read back at once.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and each
        // fixture gets a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "tinta-assets-XXXXXX").string();
        scratch = mkdtemp(pattern.data());
        assets = scratch / "assets";
        // Two pixels in one row with three channels, hence six bytes; the second pixel is (40, 50,
        // 60).
        WriteFile(assets / "Images" / "3.png",
                  EncodePng(2, 1, 3, std::vector<uint8_t>{10, 20, 30, 40, 50, 60}));
        // The name and extension are right but the content is not, so a load gets as far as
        // decoding and fails there.
        WriteFile(assets / "Images" / "4.png", Bytes("not a png"));
        WriteFile(assets / "Lokalizacija" / "Engleski.xml", Bytes("<root><s>Hello</s></root>"));
        WriteFile(assets / "Sounds" / "click.wav", Bytes("RIFF"));
        // Files a crafted path might reach outside the asset folder.
        WriteFile(scratch / "secret.xml", Bytes("secret"));
        WriteFile(scratch / "secret.png", EncodePng(1, 1, 3, std::vector<uint8_t>{1, 2, 3}));
    }
    ~ResourcesTest() override { fs::remove_all(scratch); }

    fs::path scratch;
    fs::path assets;
};

TEST_F(ResourcesTest, LoadsTexturesTextsAndBytesByResourcePath) {
    Resources resources(assets);
    std::unique_ptr<Texture> picture = resources.LoadTexture("Images/3");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Format(), TextureFormat::Rgb24);
    // The file has no alpha channel, so the pixels come back with alpha 255.
    EXPECT_EQ(picture->GetPixels32()[1], (Color32{40, 50, 60, 255}));

    // Text is found with or without its extension, and textures without theirs, while LoadBytes
    // and Exists are given the full file name. Exists also answers false for a folder.
    EXPECT_EQ(resources.LoadText("Lokalizacija/Engleski"), "<root><s>Hello</s></root>");
    EXPECT_EQ(resources.LoadText("Lokalizacija/Engleski.xml"), "<root><s>Hello</s></root>");
    EXPECT_EQ(resources.LoadBytes("Sounds/click.wav"), Bytes("RIFF"));
    EXPECT_TRUE(resources.Exists("Images/3.png"));
    EXPECT_FALSE(resources.Exists("Images/3"));
    EXPECT_FALSE(resources.Exists("Images"));
}

TEST_F(ResourcesTest, MissingOrBrokenResourcesGiveNothing) {
    // The failures are expected, so logging is off meanwhile. The checks are EXPECT rather than
    // ASSERT, so a failing one does not leave the function before logging is switched on again.
    SetLogEnabled(false);
    Resources resources(assets);
    EXPECT_FALSE(resources.LoadTexture("Images/29"));
    EXPECT_FALSE(resources.LoadTexture("Images/4"));
    EXPECT_FALSE(resources.LoadText("Lokalizacija/Klingonski"));
    EXPECT_FALSE(resources.LoadBytes("Sounds/missing.wav"));
    SetLogEnabled(true);
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetFolder) {
    Resources resources(assets);
    // A stored language name ends up in "Lokalizacija/" + name.
    for (const std::string& path :
         std::vector<std::string>{"../secret", "Lokalizacija/../../secret", (scratch / "secret").string(),
                                  std::string("Lokalizacija\\..\\..\\secret"), std::string("")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources.LoadTexture(path));
        EXPECT_FALSE(resources.LoadText(path));
        // LoadBytes and Exists add no extension, so it is appended here. Without it the call would
        // fail merely because no such file exists, and would prove nothing about the path being
        // refused.
        EXPECT_FALSE(resources.LoadBytes(path + ".xml"));
        EXPECT_FALSE(resources.Exists(path + ".png"));
    }
}

TEST(ResourcesDefault, ProgramFindsAssetsBesideItThenInItsInstallTree) {
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("tinta-prefix-" + std::to_string(getpid()));
    const fs::path program = root / "bin" / "tinta";
    fs::create_directories(program.parent_path());
    // The folders are added from the lowest priority to the highest, so each step must override
    // the one before. The program file itself is never created; only its path counts.
    EXPECT_EQ(Resources::AssetDirOf(program), fs::path(TINTA_ASSET_DIR)) << "nothing installed";
    fs::create_directories(root / "share" / "tinta" / "assets");
    EXPECT_EQ(Resources::AssetDirOf(program), root / "share" / "tinta" / "assets");
    fs::create_directories(root / "bin" / "assets");
    EXPECT_EQ(Resources::AssetDirOf(program), root / "bin" / "assets") << "a copy beside the program wins";
    std::error_code ec;
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    fs::remove_all(root, ec);
}

TEST(ResourcesDefault, EnvironmentOverridesTheBuildsAssetFolder) {
    const char* saved = std::getenv("TINTA_ASSETS");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell whether the variable was set.
    std::string savedValue = saved ? saved : "";

    // The test does not create this folder; the variable's value is expected back as it stands.
    setenv("TINTA_ASSETS", "/opt/tinta/assets", 1);
    EXPECT_EQ(Resources::DefaultAssetDir(), fs::path("/opt/tinta/assets"));
    // The test program has no assets folder beside it, so the build's own one is used.
    unsetenv("TINTA_ASSETS");
    EXPECT_EQ(Resources::DefaultAssetDir(), fs::path(TINTA_ASSET_DIR));

    if (saved) setenv("TINTA_ASSETS", savedValue.c_str(), 1);
}

}  // namespace
}  // namespace tinta
