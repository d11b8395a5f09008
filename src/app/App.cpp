#include "app/App.h"

#include <filesystem>

#include "core/Communication.h"
#include "paint/PaintControlLogic.h"
#include "scenes/Scenes.h"

namespace tinta {

std::unique_ptr<Engine> CreateAppEngine(const AppOptions& options,
                                        const std::function<void(Engine&)>& installPlatform) {
    const std::filesystem::path root =
        options.dataDir.empty() ? DataFolder::DefaultRoot() : std::filesystem::path(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    EngineServices services;
    services.preferences = MakeSqlitePreferences(root / PreferencesFileName);
    services.dataFolder = std::make_unique<DataFolder>(root);
    auto engine = std::make_unique<Engine>(std::move(services));
    engine->SetScreenSize(options.width, options.height);
    installPlatform(*engine);
    engine->GetInput().SetDeveloperKeys(options.developerKeys);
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
    return options;
}

}  // namespace tinta
