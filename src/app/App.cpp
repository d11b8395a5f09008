#include "app/App.h"

#include <filesystem>

#include "platform/headless/HeadlessRunner.h"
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
    RegisterScenes(*engine);
    engine->Scenes().LoadScene(FirstSceneIndex);
    engine->Scenes().ProcessSceneLoad();
    return engine;
}

}  // namespace tinta
