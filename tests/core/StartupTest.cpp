/*
 * Starts the headless app, in some cases more than once, and checks what its first frames leave
 * behind. StopApp followed by StartApp stands for a second launch: preferences and the data folder
 * carry over, and the once-only cases rest on that. Whatever a launch has to find, such as a
 * locale or old files, is put in place before StartApp. The startup work is done within the first
 * frame, so cases run one frame before they look.
 */
#include <algorithm>
#include <fstream>
#include <iterator>

#include "ShellAppFixture.h"
#include "core/Communication.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {
namespace {

class Startup : public ShellAppTest {};

TEST_F(Startup, LastStepShows100PercentAndTheMainSceneFollowsHalfASecondLater) {
    StartApp();
    runner->Frames(1);  // the bridge shows the loading bar
    // Both components belong to the first scene and must not be read once another scene is active.
    auto* text = engine->Scenes().Find("percentageText")->GetComponent<TextMesh>();
    auto* bar = engine->Scenes().Find("loaderPreko")->GetComponent<SpriteRenderer>();
    std::vector<std::string> shown;
    double hundredAt = -1;
    for (int i = 0; i < 600 && engine->Scenes().ActiveSceneIndex() == FirstSceneIndex; ++i) {
        runner->Frames(1);
        // The frame just run may have changed the scene, so this check has to come before the text
        // is read.
        if (engine->Scenes().ActiveSceneIndex() != FirstSceneIndex) break;
        // Only changes are kept. With 300 steps for 100 percent a text stands for about three
        // frames, and the repeats would spoil the count of 101.
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
        if (hundredAt < 0 && text->text == "100 %") {
            hundredAt = engine->Time().time;
            // The text reaches 100 one step before the bar is full, so the fill is 299/300 here.
            EXPECT_FLOAT_EQ(bar->fillAmount, 299.0f / 300);
        }
    }
    ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
    EXPECT_EQ(shown.front(), "0 %");
    EXPECT_EQ(shown.back(), "100 %");
    EXPECT_EQ(shown.size(), 101u) << "no percentage is skipped";
    // One step per frame on a 60 Hz clock: 300 frames, then 0.5 s.
    EXPECT_NEAR(hundredAt, 300.0 / 60, 1.5 / 60);
    // The loop ends on the first frame of the main scene, so the clock still shows the moment of
    // the change. The tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(engine->Time().time - hundredAt, 0.5, 1.5 / 60);
}

TEST_F(Startup, SystemLanguageIsStoredOnlyAtTheFirstStart) {
    locale = "fr_FR.UTF-8";
    StartApp();
    runner->Frames(1);
    EXPECT_EQ(engine->Prefs().GetString(keys::Jezik), "Francuski");
    engine->Prefs().SetString(keys::Jezik, "Nemacki");  // the user's choice
    StopApp();
    // A third language, so a wrong overwrite would show as neither the first locale nor the user's
    // choice.
    locale = "es_ES.UTF-8";
    StartApp();
    runner->Frames(1);
    EXPECT_EQ(engine->Prefs().GetString(keys::Jezik), "Nemacki");
}

TEST_F(Startup, OncePerRunKeysAreClearedAndTheScreenKeptAwake) {
    StartApp();
    for (const char* key : {keys::JednomPoSesisji, keys::BrojSherova, keys::CheckMemory})
        engine->Prefs().SetString(key, keys::Marker);
    StopApp();
    StartApp();
    runner->Frames(1);
    EXPECT_FALSE(engine->Prefs().HasKey(keys::BrojSherova));
    EXPECT_FALSE(engine->Prefs().HasKey(keys::CheckMemory));
    EXPECT_FALSE(engine->Prefs().HasKey(keys::JednomPoSesisji));
    // The whole list is searched because the call's place among the other host calls doesn't
    // matter.
    EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "screen-on:1"), host->calls.end());
    ToMainScene();
    EXPECT_TRUE(engine->Prefs().HasKey(keys::JednomPoSesisji)) << "the main scene marks the run";
}

TEST_F(Startup, ScreensLowerThan900PixelsAreSmall) {
    for (auto [height, small] : {std::pair{899, true}, {900, false}}) {
        // The width follows from a 9:16 portrait screen in whole pixels: 505 for 899 and 506 for
        // 900. Only the height decides the result.
        StartApp(height * 9 / 16, height);
        runner->Frames(1);
        EXPECT_EQ(Communication::smallScreen, small) << height;
        StopApp();
    }
}

TEST_F(Startup, LoadingSceneRebuildsTheMainSceneWithOneBridgeAndOneSoundPlayer) {
    StartApp();
    ToMainScene();
    engine->Scenes().LoadScene(LoadingSceneIndex);
    // Two frames are enough to enter the loading scene and too few to leave it.
    runner->Frames(2);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), LoadingSceneIndex);
    Steps("wait 0.5");
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
    // Counted by name among the scene roots, so a second bridge or player added by the rebuild
    // would give 2.
    int bridges = 0, players = 0;
    for (const auto& root : engine->Scenes().Roots()) {
        bridges += root->Name() == Communication::ObjectName;
        players += root->Name() == SoundControl::ObjectName;
    }
    EXPECT_EQ(bridges, 1);
    EXPECT_EQ(players, 1);
    EXPECT_NE(Communication::instanca, nullptr);
}

TEST_F(Startup, MigrationCopiesProgressImagesOnceAndNeverOverwrites) {
    const auto write = [](const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // A missing file reads as an empty string, so the comparison fails with a message instead of
    // stopping the test.
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(dataDir / "Progress/Photo5.png", "five");
    write(dataDir / "Progress/Photo12.png", "twelve");
    // Photo12 already has a finished image, so its copy must be skipped, while Photo5 goes to
    // Finished/5/Photo0.png.
    write(dataDir / "Finished/12/Photo0.png", "own work");
    StartApp();
    runner->Frames(1);
    EXPECT_EQ(read(dataDir / "Finished/5/Photo0.png"), "five");
    EXPECT_EQ(read(dataDir / "Finished/12/Photo0.png"), "own work");
    EXPECT_EQ(engine->Prefs().GetInt(keys::KopirajStareSlike), 1);

    // With the copy gone but the stored flag still 1, any further migration would bring the file
    // back. Both the direct call and the next launch are tried.
    std::filesystem::remove(dataDir / "Finished/5/Photo0.png");
    Communication::instanca->CopyOldFinishedImages();
    StopApp();
    StartApp();
    runner->Frames(1);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "Finished/5/Photo0.png")) << "the migration ran only once";
}

}  // namespace
}  // namespace tinta::testing
