// Drives the engine on the virtual clock from a script of input steps, one per line:
// the same app as in the window, with touches, keys and host messages coming from the script.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/headless/VirtualClock.h"

namespace tinta {

class Engine;

// The runner knows no object of the app: the app names the ones its steps aim at.
struct HeadlessOptions {
    std::string shotsDir = ".";  // where "shot" and "dump" write relative file names
    // Writes the current frame as PNG; empty when the app has no renderer.
    std::function<bool(const std::string& path)> writeShot;
    std::string paintPlane;       // object whose plane collider "tap-uv" taps; empty: none
    std::string hostBridge;       // object that "host" sends its messages to; empty: none
    std::string preferencesFile;  // data-folder file "dump" leaves out, with its companions; empty: none
    // Writes the time-lapse of the picture in hand to path with frames of size pixels; on failure returns
    // false with the reason in note, else true with what to tell (or nothing) in note. Empty: none.
    std::function<bool(Engine& engine, const std::string& path, int size, std::string& note)> writeTimeLapse;
};

// One step of the script language, as --help and the README list it.
struct HeadlessStepHelp {
    std::string_view name;       // the first word of the line
    std::string_view arguments;  // the words after it; "[ARG]" last takes the rest of the line
    std::string_view help;       // what the step does, one line
};

class HeadlessRunner {
public:
    // A step runs at most this many frames, and its numbers stay within plus or minus this much: no
    // script needs more, and beyond it a frame count or a float coordinate would overflow.
    static constexpr int MaxStepFrames = 1'000'000;
    static constexpr double MaxNumber = 1'000'000;
    // Screen sizes, for --size and "resize": WIDTHxHEIGHT, each edge in pixels within these.
    static constexpr int MinScreenEdge = 16;
    static constexpr int MaxScreenEdge = 8192;
    static std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text);

    HeadlessRunner(Engine& engine, VirtualClock& clock, HeadlessOptions options);

    static std::vector<HeadlessStepHelp> Steps();

    // Runs every step; returns 0, or 1 after printing "line N: reason" for the first failing step.
    int RunScript(std::istream& script);
    // One step; on failure returns false and sets Error().
    bool RunStep(const std::string& line);
    const std::string& Error() const { return error; }

    void Frames(int count);
    // Runs frames until the seconds have passed on the virtual clock, at most MaxStepFrames of them.
    void Wait(double seconds);
    // The JSON snapshot that "dump" writes.
    std::string Snapshot() const;

private:
    struct Step;
    struct Arguments;
    static const Step StepTable[];

    bool Fail(std::string reason);
    // Fails with the usage line of the running step, and the limit it broke when given.
    bool Usage(const std::string& limit = {});
    // Whether a step may spend the seconds; fails with the limit when not.
    bool Spendable(double seconds);
    std::optional<Vec2> ObjectCentre(const std::string& name);
    std::optional<Vec2> PlanePoint(float u, float v);
    // The single pointer of tap, press, move, release and drag: finger 0, or the mouse after "pointer mouse".
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    void Tap(Vec2 at);
    std::string OutputPath(const std::string& file) const;

    // Steps, one per entry of StepTable
    bool WaitStep(const Arguments& a);
    bool FramesStep(const Arguments& a);
    bool TapStep(const Arguments& a);
    bool TapAtStep(const Arguments& a);
    bool TapUvStep(const Arguments& a);
    bool PressStep(const Arguments& a);
    bool MoveStep(const Arguments& a);
    bool ReleaseStep(const Arguments& a);
    bool DragStep(const Arguments& a);
    bool PointerStep(const Arguments& a);
    bool PinchStep(const Arguments& a);
    bool WheelStep(const Arguments& a);
    bool KeyStep(const Arguments& a);
    bool BackgroundStep(const Arguments& a);
    bool ForegroundStep(const Arguments& a);
    bool ResizeStep(const Arguments& a);
    bool HostStep(const Arguments& a);
    bool ShotStep(const Arguments& a);
    bool DumpStep(const Arguments& a);
    bool TimeLapseStep(const Arguments& a);

    Engine& engine;
    VirtualClock& clock;
    HeadlessOptions options;
    std::string error;
    const Step* running = nullptr;  // the step being run, for its usage line
    Vec2 pointer{};
    bool pressed = false;
    bool mousePointer = false;
};

}  // namespace tinta
