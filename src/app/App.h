// Builds the engine with the app's services and scenes, for the window and for headless runs.
#pragma once

#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "platform/Engine.h"

namespace tinta {

// An engine on the options' data folder (preferences inside it), with the platform services that
// installPlatform sets, every scene registered and the first scene loaded; the frame loop is the
// caller's.
std::unique_ptr<Engine> CreateAppEngine(const AppOptions& options,
                                        const std::function<void(Engine&)>& installPlatform);

int RunHeadless(const AppOptions& options);
int RunWindowed(const AppOptions& options);

}  // namespace tinta
