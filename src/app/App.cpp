/*
 * Assembles a ready engine and describes the app's objects to the headless runner. CreateAppEngine
 * makes the data folder, opens the preferences inside it, lets the caller's callback add platform
 * services, applies the options and then registers the scenes and loads the first one. The order
 * matters: each stage uses what the stage before put into the engine. AppHeadlessOptions only
 * fills in a struct; its time-lapse callback runs later, on the engine passed to it.
 */
#include "app/App.h"

#include <filesystem>
#include <fstream>

#include "core/ColourVisionPreview.h"
#include "core/Communication.h"
#include "core/ScreensControl.h"
#include "paint/PaintControlLogic.h"
#include "scenes/Scenes.h"
#include "timelapse/TimeLapseExport.h"

namespace tinta {

std::unique_ptr<Engine> CreateAppEngine(const AppOptions& options,
                                        const std::function<void(Engine&)>& installPlatform) {
    const std::filesystem::path root =
        options.dataDir.empty() ? DataFolder::DefaultRoot() : std::filesystem::path(options.dataDir);
    // The non-throwing overload leaves an existing folder as it is and lets start-up go on after a
    // failure. It must come before the database is opened, because SQLite creates a file but not
    // its parent folder.
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    EngineServices services;
    services.preferences = MakeSqlitePreferences(root / PreferencesFileName);
    services.dataFolder = std::make_unique<DataFolder>(root);
    auto engine = std::make_unique<Engine>(std::move(services));
    engine->SetScreenSize(options.width, options.height);
    // Runs after the size from the options is set, so the callback can replace it with the real
    // window's size before any scene is loaded.
    installPlatform(*engine);
    engine->GetInput().SetDeveloperKeys(options.developerKeys);
    if (!options.importFile.empty()) {
        std::error_code ec;
        const std::filesystem::path file = std::filesystem::absolute(options.importFile, ec);
        engine->GetInput().QueueDroppedFile(ec ? options.importFile : file.string());
    }
    // A vision given on the command line wins over the stored one.
    ShowColourVision(*engine, options.vision.value_or(StoredColourVision(*engine)), false);
    RegisterScenes(*engine);
    engine->Scenes().LoadScene(FirstSceneIndex);
    engine->Scenes().ProcessSceneLoad();
    return engine;
}

HeadlessOptions AppHeadlessOptions(const std::string& shotsDir) {
    HeadlessOptions options;
    options.shotsDir = shotsDir;
    options.paintPlane = PaintControlLogic::PlaneColliderName;
    options.hostBridge = Communication::ObjectName;
    options.preferencesFile = PreferencesFileName;
    options.writeTimeLapse = [](Engine& engine, const std::string& path, int size, std::string& note) {
        TimeLapseExportSettings settings;
        settings.size = size;
        settings.format = TimeLapseFormatOf(path);
        const TimeLapseExport made = ExportTimeLapse(engine.Data(), ScreensControl::textureNum, settings);
        if (made.bytes.empty()) {
            note = made.problem;
            return false;
        }
        // The script names this file deliberately, so it may lie outside the data folder.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(made.bytes.data()),
                  static_cast<std::streamsize>(made.bytes.size()));
        // Catches a failed open too, since writing to an unopened stream puts it in a failed
        // state.
        if (!out) {
            note = "could not write " + path;
            return false;
        }
        note = TimeLapseNote(made);
        return true;
    };
    return options;
}

}  // namespace tinta
