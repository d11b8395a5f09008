// The app in-process on the virtual clock at a window's size: the reference for what the window
// must show, and where its objects are on the screen.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/VirtualClock.h"
#include "platform/io/Png.h"

namespace tinta {
class HeadlessRunner;
class SoftwareRenderer;
}  // namespace tinta

namespace tinta::testing {

struct ScreenRect {
    float x = 0;       // left, screen pixels from the left edge
    float y = 0;       // bottom, screen pixels from the bottom edge
    float width = 0;   // pixels
    float height = 0;  // pixels
};

class AppModel {
public:
    AppModel(int width, int height, const std::filesystem::path& dataDir);
    ~AppModel();

    // Runs a script step ("wait 6", "tap SettingsButton"); false with the runner's reason.
    bool Step(const std::string& step, std::string& error);
    // What the window does on a size change.
    void Resize(int width, int height);
    // The current frame, RGB rows bottom-up.
    DecodedImage Frame();
    // The screen rectangle of the collider of the active object `name`, as its camera shows it.
    std::optional<ScreenRect> RectOf(const std::string& name) const;
    // Every active object with an enabled collider, with that rectangle.
    std::vector<std::pair<std::string, ScreenRect>> Rects() const;

private:
    VirtualClock clock;
    std::unique_ptr<Engine> engine;
    SoftwareRenderer* renderer = nullptr;
    std::unique_ptr<HeadlessRunner> runner;
};

}  // namespace tinta::testing
