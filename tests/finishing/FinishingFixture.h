// The headless app on the main scene with a renderer, so the filters screen's composition is drawn,
// and a finished colouring of a picture prepared in the data folder as the paint screen leaves it.
#pragma once

#include <vector>

#include "TestImages.h"
#include "core/ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "finishing/PhotoFiltersScreen.h"
#include "finishing/ShareScreen.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/Texture.h"

namespace tinta::testing {

inline constexpr int LineX0 = 500;  // the line art's one vertical line, pixels 500 … 523
inline constexpr int LineX1 = 524;

class FinishingTest : public ShellAppTest {
protected:
    void StartFinishingApp(int width = 540, int height = 960) {
        StartApp(width, height);
        ToMainScene();
        InstallSoftwareRenderer(*engine);
    }

    // A 1024² colouring, red on the left half and blue on the right, and its line art: white with
    // one black vertical line.
    void PrepareColouring(int picture) {
        std::vector<Color32> colouring(Edge * Edge), lineArt(Edge * Edge, White);
        for (int y = 0; y < Edge; ++y)
            for (int x = 0; x < Edge; ++x) {
                colouring[y * Edge + x] = x < Edge / 2 ? Red : Blue;
                if (x >= LineX0 && x < LineX1) lineArt[y * Edge + x] = Black;
            }
        DataFolder& data = engine->Data();
        WriteFile(stored::ProgressPath(data, picture), PngOf(Edge, Edge, colouring));
        WriteFile(stored::OriginalPath(data, picture), PngOf(Edge, Edge, lineArt));
        data.CreateFolder(stored::FinishedFolder(data, picture));
    }

    void ShowFilters(int picture) {
        ScreensControl::textureNum = picture;
        Screens().EnableScreen(screens::Filters);
        runner->Frames(2);
    }
    // Taps the share button and waits until the share screen is up.
    void SaveWork() {
        Steps("tap ShareButton\nwait 0.4");
        ASSERT_EQ(Screens().ActiveScreen(), screens::Share);
    }

    PhotoFiltersScreen& Filters() const { return ScreenComponent<PhotoFiltersScreen>(screens::Filters); }
    ShareScreen& Share() const { return ScreenComponent<ShareScreen>(screens::Share); }

    bool WorkExists(int picture, int work) {
        return engine->Data().FileExists(stored::FinishedPath(engine->Data(), picture, work));
    }
    // Pixels of a PNG in the data folder (empty when missing or broken).
    std::vector<Color32> StoredPixels(const std::string& path, int* width = nullptr) {
        Texture texture(1, 1);
        const auto bytes = engine->Data().Read(path);
        if (!bytes || !texture.LoadImage(*bytes)) return {};
        if (width) *width = texture.Width();
        return texture.GetPixels32();
    }

    static constexpr int Edge = 1024;
};

}  // namespace tinta::testing
