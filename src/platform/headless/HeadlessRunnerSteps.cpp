// The script language: the table of steps, how a line is read against it, and what each step does.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

// An entry of StepTable ties a step's help text to the function that does it. RunStep finds the
// entry by help.name and counts the words of help.arguments to learn how many the line needs, so
// rewording that text also changes which lines are accepted.
struct HeadlessRunner::Step {
    HeadlessStepHelp help;                                    // name, arguments and help line
    // When set, RunStep converts each word and refuses the line if one fails, so the step can
    // index a.numbers without checks. When not set, a.numbers stays empty.
    bool numbers = false;                                     // every argument is a number
    bool (HeadlessRunner::*run)(const Arguments&) = nullptr;  // does the step
};

// What RunStep makes of one line. The word count is checked before the step sees it, so a step may
// index its required arguments directly; optional ones need a check of their own.
struct HeadlessRunner::Arguments {
    std::vector<std::string> words;  // the words after the step's name
    std::vector<double> numbers;     // the same words as numbers, for a step that takes numbers
    std::string rest;                // the rest of the line from an "[ARG]", spaces inside kept
};

// The README's table of steps lists these lines; a test holds the two together.
const HeadlessRunner::Step HeadlessRunner::StepTable[] = {
    {{"wait", "SECONDS", "runs frames until that much virtual time has passed"},
     true,
     &HeadlessRunner::WaitStep},
    {{"frames", "N", "runs N frames"}, true, &HeadlessRunner::FramesStep},
    {{"tap", "NAME",
      "finger down on one frame, up on the next, at the centre of the collider of the active object NAME, "
      "as seen by the camera that draws it"},
     false,
     &HeadlessRunner::TapStep},
    {{"tap-at", "X Y", "the same at a screen point"}, true, &HeadlessRunner::TapAtStep},
    {{"tap-uv", "U V",
      "a tap on the paint plane at texture coordinate (U, V), as seen by the camera that draws it"},
     true,
     &HeadlessRunner::TapUvStep},
    {{"press", "X Y", "finger 0 down (one frame)"}, true, &HeadlessRunner::PressStep},
    {{"move", "X Y", "finger 0 moved while pressed (one frame)"}, true, &HeadlessRunner::MoveStep},
    {{"release", "", "finger 0 up where it was (one frame)"}, false, &HeadlessRunner::ReleaseStep},
    {{"drag", "X1 Y1 X2 Y2 SECONDS",
      "finger 0 down at the first point, moved in a straight line over SECONDS, released at the second"},
     true,
     &HeadlessRunner::DragStep},
    {{"pointer", "KIND",
      "mouse: tap, press, move, release and drag use the left mouse button from here on; finger (the "
      "default): finger 0"},
     false,
     &HeadlessRunner::PointerStep},
    {{"pinch", "CX CY FROM TO SECONDS",
      "two fingers side by side around (CX, CY), FROM pixels apart, moving to TO pixels apart over "
      "SECONDS; finger 0 goes down first and up last"},
     true,
     &HeadlessRunner::PinchStep},
    {{"pinch-drag", "X1 Y1 X2 Y2 FROM TO SECONDS",
      "the same with the fingers' midpoint moving in a straight line from (X1, Y1) to (X2, Y2) meanwhile"},
     true,
     &HeadlessRunner::PinchDragStep},
    {{"wheel", "X Y STEPS",
      "mouse wheel at a point; positive steps (turned away from the user) zoom in on the paint screen, "
      "turn the palette back a page and scroll lists and the filter strip back towards their start"},
     true,
     &HeadlessRunner::WheelStep},
    {{"key", "NAME",
      "a key pressed and released; back is the back key (Escape), other keys by lower-case name (z, left, "
      "right)"},
     false,
     &HeadlessRunner::KeyStep},
    {{"type", "[TEXT]", "TEXT, the rest of the line, is typed on the keyboard"},
     false,
     &HeadlessRunner::TypeStep},
    {{"background", "", "the app goes to the background"}, false, &HeadlessRunner::BackgroundStep},
    {{"foreground", "", "the app returns from the background"}, false, &HeadlessRunner::ForegroundStep},
    {{"resize", "WxH",
      "the screen takes a new size, as when the user resizes the window (edges as for --size); the app "
      "fits itself to it and runs one frame"},
     false,
     &HeadlessRunner::ResizeStep},
    {{"host", "MESSAGE [ARG]", "a host message to the app's bridge object; ARG is the rest of the line"},
     false,
     &HeadlessRunner::HostStep},
    {{"import", "[FILE]", "FILE, the rest of the line, is dropped on the window as a picture to colour"},
     false,
     &HeadlessRunner::ImportStep},
    {{"shot", "FILE", "writes the current frame as PNG"}, false, &HeadlessRunner::ShotStep},
    {{"dump", "FILE", "writes a JSON snapshot of the app's state"}, false, &HeadlessRunner::DumpStep},
    {{"timelapse", "FILE [SIZE]",
      "writes the time-lapse of the picture in hand (.gif: GIF, else WebP) with frames of SIZE pixels, 512 "
      "or 1024 (default 512)"},
     false,
     &HeadlessRunner::TimeLapseStep},
};

namespace {
constexpr int Finger0 = 0;
constexpr int Finger1 = 1;

// Splits on whitespace of any length, so no word is empty and a blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The whole word has to be a finite number: "12px" fails because stod stops before its end, and
// "inf" and "nan" fail although stod reads them. Text without a number, or with one out of range,
// makes stod throw, which becomes an empty result here.
std::optional<double> Number(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// The line after its first count words, without the spaces around it.
std::string RestOfLine(std::string_view line, size_t count) {
    // The cast matters for bytes above 127: they can be negative as plain char, and isspace is
    // undefined for such values.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t at = 0;
    // Runs count + 1 times, the last time only to skip the spaces before the rest. For "type  hi
    // there" with a count of 1, the first round passes "type" and the second stops at "hi".
    for (size_t word = 0; word <= count; ++word) {
        while (at < line.size() && space(line[at])) ++at;
        if (word == count) break;
        while (at < line.size() && !space(line[at])) ++at;
    }
    // Trimming stops at the start of the rest, so a line with nothing after the counted words
    // gives an empty string.
    size_t end = line.size();
    while (end > at && space(line[end - 1])) --end;
    return std::string(line.substr(at, end - at));
}

// Gives the script's "back" the name of the key it stands for; other names pass through unchanged
// and unchecked.
std::string KeyName(std::string key) {
    if (key == "back") return "escape";
    return key;
}
}  // namespace

std::vector<HeadlessStepHelp> HeadlessRunner::Steps() {
    std::vector<HeadlessStepHelp> steps;
    // The copied entries hold views of the table's string literals, so they stay valid after the
    // call.
    for (const Step& step : StepTable) steps.push_back(step.help);
    return steps;
}

// Reads one line against StepTable: cuts off the comment, finds the step, checks the word count,
// converts the numbers if the step takes them, and then calls it. The step's own result is
// returned, so errors in form and errors while running reach the caller the same way, through
// Fail.
bool HeadlessRunner::RunStep(const std::string& rawLine) {
    // A # starts a comment wherever it stands, even inside the text of "type" or a file name.
    // Without one, find gives npos and substr keeps the whole line.
    const std::string_view line = std::string_view(rawLine).substr(0, rawLine.find('#'));
    auto words = Words(line);
    // Blank lines and lines holding just a comment succeed without running a frame.
    if (words.empty()) return true;
    const auto* step = std::find_if(std::begin(StepTable), std::end(StepTable),
                                    [&](const Step& s) { return s.help.name == words[0]; });
    if (step == std::end(StepTable)) return Fail("unknown step \"" + words[0] + "\"");
    // Usage reads this entry, so it has to be set before the first check that can fail with a
    // usage line.
    running = step;

    Arguments a;
    a.words.assign(words.begin() + 1, words.end());
    auto wanted = Words(step->help.arguments);
    // Only the last argument is looked at. The bracketed word is then dropped from wanted, which
    // leaves the required arguments.
    const bool takesRest = !wanted.empty() && wanted.back().front() == '[';
    if (takesRest) wanted.pop_back();
    // "X Y" takes exactly two words, while "MESSAGE [ARG]" takes one or more.
    if (a.words.size() < wanted.size() || (a.words.size() > wanted.size() && !takesRest)) return Usage();
    // The + 1 is for the step's name, which wanted does not include. "host Save a b" has one
    // wanted word, so two words are skipped and the rest is "a b".
    if (takesRest && a.words.size() > wanted.size()) a.rest = RestOfLine(line, wanted.size() + 1);
    if (step->numbers) {
        for (const std::string& word : a.words) {
            const auto value = Number(word);
            if (!value) return Usage();
            if (std::abs(*value) > MaxNumber)
                return Usage("numbers from -" + std::to_string(int(MaxNumber)) + " to " +
                             std::to_string(int(MaxNumber)));
            a.numbers.push_back(*value);
        }
    }
    return (this->*step->run)(a);
}

// Needs running to be set, so it is for use inside a step or after RunStep has found one. "wait
// -1" ends as "usage: wait SECONDS (SECONDS from 0, at most 1000000 frames)".
bool HeadlessRunner::Usage(const std::string& limit) {
    std::string usage = "usage: " + std::string(running->help.name);
    if (!running->help.arguments.empty()) usage += " " + std::string(running->help.arguments);
    if (!limit.empty()) usage += " (" + limit + ")";
    return Fail(std::move(usage));
}

// The steps call this before they queue any input, so a refused duration leaves no finger or
// button down.
bool HeadlessRunner::Spendable(double seconds) {
    if (seconds >= 0 && seconds / clock.FrameTime() <= MaxStepFrames) return true;
    return Usage("SECONDS from 0, at most " + std::to_string(MaxStepFrames) + " frames");
}

// Gives the screen point at the middle of the collider's bounds. When it returns nothing, Fail has
// already set the reason, so the caller just returns false.
std::optional<Vec2> HeadlessRunner::ObjectCentre(const std::string& name) {
    GameObject* object = engine.Scenes().Find(name);
    if (!object) {
        Fail("no active object named \"" + name + "\"");
        return std::nullopt;
    }
    Collider* collider = nullptr;
    // The loop goes on after a match, so with several enabled colliders the last one is used.
    for (const auto& c : object->Components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->Enabled()) collider = col;
    if (!collider) {
        Fail("\"" + name + "\" has no enabled collider");
        return std::nullopt;
    }
    Camera* camera = engine.CameraDrawing(*object);
    if (!camera) {
        Fail("no camera draws \"" + name + "\"");
        return std::nullopt;
    }
    const Vec3 s = camera->WorldToScreenPoint(collider->WorldBounds().Center());
    return Vec2{s.x, s.y};
}

// Works like ObjectCentre, with the point taken from the plane's texture coordinates instead of
// the middle of its bounds. Here too an empty result means that the error is already set.
std::optional<Vec2> HeadlessRunner::PlanePoint(float u, float v) {
    if (options.paintPlane.empty()) {
        Fail("this app names no paint plane");
        return std::nullopt;
    }
    GameObject* plane = engine.Scenes().Find(options.paintPlane);
    // A missing object and an object without a plane collider both end as null here and share the
    // error below.
    PlaneMeshCollider* collider = plane ? plane->GetComponent<PlaneMeshCollider>() : nullptr;
    if (!collider) {
        Fail("no active paint plane \"" + options.paintPlane + "\" with a plane collider");
        return std::nullopt;
    }
    Camera* camera = engine.CameraDrawing(*plane);
    if (!camera) {
        Fail("no camera draws the paint plane");
        return std::nullopt;
    }
    const Vec3 s = camera->WorldToScreenPoint(collider->PointAt({u, v}));
    return Vec2{s.x, s.y};
}

void HeadlessRunner::PointerDown(Vec2 at) {
    Input& input = engine.GetInput();
    // The mouse path needs two events, so the finger path returns here with its one.
    if (!mousePointer) return input.QueueFingerDown(Finger0, at);
    // The move is queued ahead of the button, so the cursor is already at the point when the press
    // arrives.
    input.QueueMouseMove(at);
    input.QueueMouseButton(true, at);
}

void HeadlessRunner::PointerMove(Vec2 at) {
    if (mousePointer)
        engine.GetInput().QueueMouseMove(at);
    else
        engine.GetInput().QueueFingerMove(Finger0, at);
}

void HeadlessRunner::PointerUp(Vec2 at) {
    if (mousePointer)
        engine.GetInput().QueueMouseButton(false, at);
    else
        engine.GetInput().QueueFingerUp(Finger0, at);
}

// Press and release each get a frame of their own, so the app sees the pointer held for one frame.
// The pressed flag is left alone, because it tracks a press that lasts from one step to another.
void HeadlessRunner::Tap(Vec2 at) {
    PointerDown(at);
    Frames(1);
    PointerUp(at);
    Frames(1);
    pointer = at;
}

// Puts a relative name under shotsDir and keeps an absolute one. Missing folders are created on
// the way, for the shot, the dump and the time-lapse alike.
std::string HeadlessRunner::OutputPath(const std::string& file) const {
    std::filesystem::path p(file);
    if (p.is_relative()) p = std::filesystem::path(options.shotsDir) / p;
    std::error_code ec;
    // The error code overload does not throw. A folder that could not be made is not reported
    // here; it is left to the write that follows.
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}
// Steps

bool HeadlessRunner::WaitStep(const Arguments& a) {
    // Wait would quietly clamp a negative or overlong duration; checking first turns it into an
    // error.
    if (!Spendable(a.numbers[0])) return false;
    Wait(a.numbers[0]);
    return true;
}

bool HeadlessRunner::FramesStep(const Arguments& a) {
    const double n = a.numbers[0];
    // Arguments are parsed as doubles, so "2.5" gets this far and is refused here. The range is
    // checked before the cast to int below.
    if (n < 0 || n > MaxStepFrames || n != std::floor(n))
        return Usage("N a whole number from 0 to " + std::to_string(MaxStepFrames));
    Frames(static_cast<int>(n));
    return true;
}

bool HeadlessRunner::TapStep(const Arguments& a) {
    const auto at = ObjectCentre(a.words[0]);
    if (!at) return false;
    Tap(*at);
    return true;
}

bool HeadlessRunner::TapAtStep(const Arguments& a) {
    Tap({float(a.numbers[0]), float(a.numbers[1])});
    return true;
}

bool HeadlessRunner::TapUvStep(const Arguments& a) {
    const auto at = PlanePoint(float(a.numbers[0]), float(a.numbers[1]));
    if (!at) return false;
    Tap(*at);
    return true;
}

bool HeadlessRunner::PressStep(const Arguments& a) {
    // A press is held across steps, so a second one would put down a pointer that is already down.
    if (pressed) return Fail("press while already pressed");
    pointer = {float(a.numbers[0]), float(a.numbers[1])};
    PointerDown(pointer);
    // From here until "release", move is allowed and pointer is refused.
    pressed = true;
    Frames(1);
    return true;
}

bool HeadlessRunner::MoveStep(const Arguments& a) {
    if (!pressed) return Fail("move without press");
    pointer = {float(a.numbers[0]), float(a.numbers[1])};
    PointerMove(pointer);
    Frames(1);
    return true;
}

bool HeadlessRunner::ReleaseStep(const Arguments&) {
    if (!pressed) return Fail("release without press");
    // The line gives no position, so the stored one is used.
    PointerUp(pointer);
    pressed = false;
    Frames(1);
    return true;
}

// Does a whole gesture in one step, so it does not set pressed. Each queued event is followed by
// one frame: a drag of 25 moves runs 27 frames, with one more for the press and one for the
// release.
bool HeadlessRunner::DragStep(const Arguments& a) {
    const auto& n = a.numbers;
    if (!Spendable(n[4])) return false;
    const Vec2 from{float(n[0]), float(n[1])};
    const Vec2 to{float(n[2]), float(n[3])};
    // At least one move is made even for 0 seconds, so the pointer reaches the end point before
    // the release and the division below is not by zero. With a frame time of 0.02, 0.5 seconds
    // gives 25 moves.
    const int steps = std::max(1, static_cast<int>(std::lround(n[4] / clock.FrameTime())));
    PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 up to and including steps makes t end at 1. From x 100 to 200 in 4
        // moves, the pointer goes to 125, 150, 175 and 200.
        const float t = float(i) / steps;
        PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frames(1);
    }
    PointerUp(to);
    Frames(1);
    pointer = to;
    return true;
}

bool HeadlessRunner::PointerStep(const Arguments& a) {
    // Switching in the middle of a press would send the release to the other device and leave the
    // first one down.
    if (pressed) return Fail("pointer while pressed");
    if (a.words[0] != "mouse" && a.words[0] != "finger") return Usage("KIND mouse or finger");
    mousePointer = a.words[0] == "mouse";
    return true;
}

// The centre is the same at both ends, so only the gap between the fingers changes.
bool HeadlessRunner::PinchStep(const Arguments& a) {
    const auto& n = a.numbers;
    return Pinch({float(n[0]), float(n[1])}, {float(n[0]), float(n[1])}, n[2], n[3], n[4]);
}

bool HeadlessRunner::PinchDragStep(const Arguments& a) {
    const auto& n = a.numbers;
    return Pinch({float(n[0]), float(n[1])}, {float(n[2]), float(n[3])}, n[4], n[5], n[6]);
}

// Moves two fingers on a horizontal line while their midpoint goes from one point to the other and
// their gap from fromSpread to toSpread. It talks to the input directly rather than through
// PointerDown and its kin, so it uses fingers even after "pointer mouse".
bool HeadlessRunner::Pinch(Vec2 from, Vec2 to, double fromSpread, double toSpread, double seconds) {
    if (fromSpread < 0 || toSpread < 0) return Usage("FROM and TO from 0");
    if (!Spendable(seconds)) return false;
    Input& input = engine.GetInput();
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / clock.FrameTime())));
    Vec2 c = from;
    // Each finger stands half the gap from the midpoint: around x 300 with a gap of 100 they start
    // at 250 and 350.
    float half = float(fromSpread) / 2;
    input.QueueFingerDown(Finger0, {c.x - half, c.y});
    // A frame between the two presses lets the app see one finger first and then the second
    // joining it.
    Frames(1);
    input.QueueFingerDown(Finger1, {c.x + half, c.y});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / steps;
        c = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        // The gap changes evenly with t. From 100 to 200 in 2 moves, half is 75 and then 100.
        half = float(fromSpread + (toSpread - fromSpread) * t) / 2;
        input.QueueFingerMove(Finger0, {c.x - half, c.y});
        input.QueueFingerMove(Finger1, {c.x + half, c.y});
        // Both moves are queued before the one frame, so the app sees the fingers move together.
        Frames(1);
    }
    // The loop ran at least once, so c and half hold the final position and the fingers lift where
    // they last moved.
    input.QueueFingerUp(Finger1, {c.x + half, c.y});
    Frames(1);
    input.QueueFingerUp(Finger0, {c.x - half, c.y});
    Frames(1);
    return true;
}

bool HeadlessRunner::WheelStep(const Arguments& a) {
    const Vec2 at{float(a.numbers[0]), float(a.numbers[1])};
    // The wheel belongs to the mouse, so the cursor is moved to the point first, whichever kind
    // "pointer" has chosen.
    engine.GetInput().QueueMouseMove(at);
    engine.GetInput().QueueWheel({0, float(a.numbers[2])}, at);
    Frames(1);
    return true;
}

bool HeadlessRunner::KeyStep(const Arguments& a) {
    engine.GetInput().QueueKey(KeyName(a.words[0]), true);
    // The key is held for this one frame; queueing both events together would leave no frame
    // between them.
    Frames(1);
    engine.GetInput().QueueKey(KeyName(a.words[0]), false);
    Frames(1);
    return true;
}

bool HeadlessRunner::TypeStep(const Arguments& a) {
    // A bare "type" passes the word count and queues an empty text. Spaces inside the text are
    // kept, those around it are not.
    engine.GetInput().QueueText(a.rest);
    Frames(1);
    return true;
}

bool HeadlessRunner::BackgroundStep(const Arguments&) {
    // The pause goes straight to the engine instead of through the input queue; the frame after it
    // lets the app run once in its new state.
    engine.SendApplicationPause(true);
    Frames(1);
    return true;
}

bool HeadlessRunner::ForegroundStep(const Arguments&) {
    engine.SendApplicationPause(false);
    Frames(1);
    return true;
}

// "800x600" gives 800 and 600. "800X600" has no lower-case x, and in "800x600x2" the second edge
// is "600x2", so both give nothing.
std::optional<std::pair<int, int>> HeadlessRunner::ParseScreenSize(std::string_view text) {
    const auto edge = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character that is not part of the number and reports no
        // error, so the end has to be compared too. Leading spaces, a plus sign, an empty edge and
        // a value too large for int are refused as well.
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        if (value < MinScreenEdge || value > MaxScreenEdge) return std::nullopt;
        return value;
    };
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = edge(text.substr(0, x));
    const auto h = edge(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

bool HeadlessRunner::ResizeStep(const Arguments& a) {
    const auto size = ParseScreenSize(a.words[0]);
    if (!size) {
        const std::string least = std::to_string(MinScreenEdge), most = std::to_string(MaxScreenEdge);
        return Usage("from " + least + "x" + least + " to " + most + "x" + most);
    }
    engine.SetScreenSize(size->first, size->second);
    Frames(1);
    return true;
}

bool HeadlessRunner::HostStep(const Arguments& a) {
    const std::string& bridgeName = options.hostBridge;
    if (bridgeName.empty()) return Fail("this app names no host bridge");
    GameObject* bridge = engine.Scenes().Find(bridgeName);
    if (!bridge) return Fail("no active object named \"" + bridgeName + "\"");
    // With no ARG on the line, the message is sent with an empty string. A message that is not
    // accepted fails the step before a frame is run.
    if (!bridge->SendMessage(a.words[0], a.rest))
        return Fail("\"" + bridgeName + "\" has no message " + a.words[0]);
    Frames(1);
    return true;
}

bool HeadlessRunner::ImportStep(const Arguments& a) {
    // The bracketed FILE is optional to RunStep's word count, so a bare "import" is caught here.
    if (a.rest.empty()) return Usage();
    // A drop names a full path; the script's is taken from where the run started, as a shell would.
    std::error_code ec;
    // The overload with an error code does not throw; if it fails, the name is queued as it was
    // written.
    const std::filesystem::path path = std::filesystem::absolute(a.rest, ec);
    engine.GetInput().QueueDroppedFile(ec ? a.rest : path.string());
    Frames(1);
    return true;
}

bool HeadlessRunner::ShotStep(const Arguments& a) {
    // Calling an empty std::function would throw, so a run without a renderer is turned into a
    // script error first.
    if (!options.writeShot) return Fail("this run has no renderer");
    if (!options.writeShot(OutputPath(a.words[0]))) return Fail("could not write " + a.words[0]);
    return true;
}

bool HeadlessRunner::DumpStep(const Arguments& a) {
    std::ofstream out(OutputPath(a.words[0]));
    out << Snapshot() << "\n";
    // A stream that did not open is already in a failed state and ignores the output, so this one
    // check covers opening as well as writing.
    if (!out) return Fail("could not write " + a.words[0]);
    return true;
}

bool HeadlessRunner::TimeLapseStep(const Arguments& a) {
    if (!options.writeTimeLapse) return Fail("this app writes no time-lapse");
    int size = 512;
    // The bracket in "FILE [SIZE]" lets RunStep accept any number of further words, so the upper
    // limit is kept here, and SIZE is read from words instead of rest.
    if (a.words.size() > 2) return Usage();
    if (a.words.size() == 2) {
        // Comparing the text before converting it means stoi is given one of two known strings and
        // cannot throw.
        if (a.words[1] != "512" && a.words[1] != "1024") return Usage("SIZE is 512 or 1024");
        size = std::stoi(a.words[1]);
    }
    std::string note;
    if (!options.writeTimeLapse(engine, OutputPath(a.words[0]), size, note)) return Fail(note);
    // A note after success is a remark on stderr, and the script goes on.
    if (!note.empty()) std::cerr << "timelapse: " << note << "\n";
    return true;
}

}  // namespace tinta
