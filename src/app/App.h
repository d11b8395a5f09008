// Builds the engine with the app's services and scenes, for the window and for headless runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessRunner.h"

namespace tinta {

// The preferences database's file name inside the data folder (with -wal / -shm companions).
inline constexpr const char* PreferencesFileName = "preferences.db";

// An engine on the options' data folder (preferences inside it), with the platform services that
// installPlatform sets, every scene registered and the first scene loaded; the frame loop is the
// caller's.
std::unique_ptr<Engine> CreateAppEngine(const AppOptions& options,
                                        const std::function<void(Engine&)>& installPlatform);

// The runner's options with the app's objects named: the paint plane, the host bridge and the
// preferences file; no renderer.
HeadlessOptions AppHeadlessOptions(const std::string& shotsDir);

// The whole program on the command line's arguments (without the program name); returns its exit status.
int RunTinta(const std::vector<std::string>& args);
int RunHeadless(const AppOptions& options);
int RunWindowed(const AppOptions& options);

}  // namespace tinta
