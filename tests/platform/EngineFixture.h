// An engine on memory preferences and a fresh temporary data folder, for unit tests of the engine layer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/Engine.h"

namespace tinta::testing {

inline std::filesystem::path MakeTempFolder(const std::string& stem) {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
}

class EngineTest : public ::testing::Test {
protected:
    // Resources default to the engine's own choice of asset folder.
    explicit EngineTest(const std::string& folderStem = "tinta-engine",
                        std::unique_ptr<Resources> resources = {}) {
        folder = MakeTempFolder(folderStem);
        EngineServices services;
        services.dataFolder = std::make_unique<DataFolder>(folder);
        services.resources = std::move(resources);
        engine = std::make_unique<Engine>(std::move(services));
    }
    ~EngineTest() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0 / 60);
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
};

}  // namespace tinta::testing
