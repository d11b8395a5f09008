// Drives the engine on the virtual clock from a script of input steps, one per line:
// the same app as in the window, with touches, keys and host messages coming from the script.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Clock.h"

namespace tinta {

class Engine;

// The preferences database's file name inside the data folder (with -wal / -shm companions).
inline constexpr const char* PreferencesFileName = "preferences.db";

struct HeadlessOptions {
    std::string shotsDir = ".";  // where "shot" and "dump" write relative file names
    // Writes the current frame as PNG; empty when the app has no renderer.
    std::function<bool(const std::string& path)> writeShot;
};

class HeadlessRunner {
public:
    HeadlessRunner(Engine& engine, VirtualClock& clock, HeadlessOptions options);

    // Runs every step; returns 0, or 1 after printing "line N: reason" for the first failing step.
    int RunScript(std::istream& script);
    // One step; on failure returns false and sets Error().
    bool RunStep(const std::string& line);
    const std::string& Error() const { return error; }

    void Frames(int count);
    void Wait(double seconds);
    // The JSON snapshot that "dump" writes.
    std::string Snapshot() const;

private:
    bool Fail(std::string reason);
    std::optional<Vec2> ObjectCentre(const std::string& name);
    std::optional<Vec2> PlanePoint(float u, float v);
    void Tap(Vec2 at);
    std::string OutputPath(const std::string& file) const;

    Engine& engine;
    VirtualClock& clock;
    HeadlessOptions options;
    std::string error;
    Vec2 pointer{};
    bool pressed = false;
};

}  // namespace tinta
