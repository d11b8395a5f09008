/*
 * Turns command-line arguments into AppOptions and prints the help, both from one table. Each
 * table row pairs an option's texts with a function that stores its value or returns the reason
 * for refusing it. ParseAppOptions finds the row for an argument, fetches a value if the row names
 * one, calls the function and stops at the first error; rules that span several options wait until
 * every argument is read. AppHelp lays out the same rows beside the headless runner's steps, so a
 * new row is both parsed and documented.
 */
#include "app/AppOptions.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "platform/headless/HeadlessRunner.h"

namespace tinta {

namespace {

// Below a millisecond a frame, a wait would run more frames than a script step may.
constexpr double MinFrameTime = 0.001;  // seconds
// The limits are repeated as text in TakeFrameTime's message and in the --frame-time help row, so
// change all three together.
constexpr double MaxFrameTime = 1;      // seconds

// The member pointer is a template argument, so each option gets its own plain function that fits
// the table's function pointer without a capture. The value is unused, as a switch takes none.
template <bool AppOptions::*Flag>
std::optional<std::string> Switch(AppOptions& options, const std::string&) {
    options.*Flag = true;
    return std::nullopt;
}

template <std::string AppOptions::*Field>
std::optional<std::string> Text(AppOptions& options, const std::string& value) {
    options.*Field = value;
    return std::nullopt;
}

// The limits in the message come from the runner's constants, while the help row in the table
// spells them out by hand. sizeGiven records that the size was asked for, which width and height
// alone can't show when they equal the defaults.
std::optional<std::string> TakeSize(AppOptions& options, const std::string& value) {
    const auto size = HeadlessRunner::ParseScreenSize(value);
    if (!size) {
        const std::string least = std::to_string(HeadlessRunner::MinScreenEdge);
        const std::string most = std::to_string(HeadlessRunner::MaxScreenEdge);
        return "--size wants WIDTHxHEIGHT from " + least + "x" + least + " to " + most + "x" + most +
               ", e.g. 540x960";
    }
    options.width = size->first;
    options.height = size->second;
    options.sizeGiven = true;
    return std::nullopt;
}

// Both limits are themselves accepted. Text that does not parse gets the same message as a number
// outside the range.
std::optional<std::string> TakeFrameTime(AppOptions& options, const std::string& value) {
    const auto t = ParseNumber<double>(value);
    if (!t || *t < MinFrameTime || *t > MaxFrameTime) return "--frame-time wants seconds from 0.001 to 1";
    options.frameTime = *t;
    return std::nullopt;
}

// An unknown name leaves vision empty, which would otherwise mean "use the stored setting", so it
// has to be refused here.
std::optional<std::string> TakeVision(AppOptions& options, const std::string& value) {
    options.vision = ParseColourVision(value);
    if (!options.vision) return "--vision wants normal, protan, deutan or tritan";
    return std::nullopt;
}

// Bytes above 127 fail the test whether char is signed (negative, so not above a space) or
// unsigned (not below 127). An empty name would pass, but ParseAppOptions refuses empty values
// before calling this.
std::optional<std::string> TakeLocale(AppOptions& options, const std::string& value) {
    // Printable ASCII with no spaces: the shapes an environment's LANG takes ("de_DE.UTF-8", "pt-BR", "C").
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
    if (!plain) return "--locale wants a locale name such as fr_FR.UTF-8";
    options.locale = value;
    options.localeGiven = true;
    return std::nullopt;
}

// Word-wraps text into lines of at most width columns, every line after the first indented.
std::string Wrapped(std::string_view text, size_t indent, size_t width) {
    std::string out, line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        // With no space left, the count is npos and substr takes the rest of the text.
        const std::string_view word = text.substr(at, space == std::string_view::npos ? space : space - at);
        at = space == std::string_view::npos ? text.size() : space + 1;
        // The indent counts on the first line too, because the caller has already filled those
        // columns. With indent 4 and width 12, "one two three" keeps "one two" (4 + 3 + 1 + 3 =
        // 11) and moves "three" down (4 + 7 + 1 + 5 = 17). A word too long for the width is not
        // split; it stands alone on its line.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
    }
    return out + line;
}

}  // namespace

const std::vector<AppOption>& AppOptionTable() {
    // Built on the first call and kept for the whole run, so callers may hold the reference. The
    // row order is the order in the help.
    static const std::vector<AppOption> table = {
        {"--headless", "", "runs the app without a window on a virtual clock, driven by --script",
         Switch<&AppOptions::headless>},
        {"--script", "FILE", "the headless script: one step per line, # starts a comment",
         Text<&AppOptions::scriptPath>},
        {"--size", "WxH", "screen pixels, from 16x16 to 8192x8192 (default 540x960)", TakeSize},
        {"--data", "DIR", "the user data folder (default $XDG_DATA_HOME/tinta, else ~/.local/share/tinta)",
         Text<&AppOptions::dataDir>},
        {"--import", "FILE", "opens a PNG, JPEG or SVG file to colour, as a drop on the window does",
         Text<&AppOptions::importFile>},
        {"--shots", "DIR", "where shot and dump write relative file names (default: the current folder)",
         Text<&AppOptions::shotsDir>},
        {"--frame-time", "SECONDS", "seconds per virtual frame, from 0.001 to 1 (default 1/60)",
         TakeFrameTime},
        {"--vision", "MODE",
         "shows the screen as normal, protan, deutan or tritan colour vision sees it (default: as set in "
         "the settings)",
         TakeVision},
        {"--locale", "NAME",
         "headless: the system locale the host reports, such as fr_FR.UTF-8 (default en_US.UTF-8); the "
         "window reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG",
         TakeLocale},
        {"--verbose", "", "writes diagnostic log lines to stderr", Switch<&AppOptions::verbose>},
        {"--dev-keys", "", "developer keys: Z steps the language, D and F open and close dialogs",
         Switch<&AppOptions::developerKeys>},
        {"--help", "", "prints this help and exits", Switch<&AppOptions::help>},
    };
    return table;
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    const auto& table = AppOptionTable();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Names must match in full, so "--size=540x960" is an unknown option; the value has to be
        // the next argument.
        const auto option =
            std::find_if(table.begin(), table.end(), [&](const AppOption& o) { return o.name == a; });
        if (option == table.end()) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        std::string value;
        if (!option->value.empty()) {
            // An empty value would quietly mean the default (an empty --data is the user's real folder).
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // Steps past the value so that the loop doesn't read it as an option. A value may
            // itself start with dashes: "--data --help" names a folder called "--help".
            value = args[++i];
        }
        // The functions assign rather than append, so a repeated option keeps its last value.
        if (auto refused = option->take(options, value)) {
            error = *refused;
            return std::nullopt;
        }
    }
    // Checked after the loop so that --headless and --script may come in either order. A request
    // for help skips this, since nothing will run.
    if (options.headless && options.scriptPath.empty() && !options.help) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (options.localeGiven && !options.headless && !options.help) {
        error = "--locale is for headless runs; the window reads the locale from the environment";
        return std::nullopt;
    }
    return options;
}

std::string AppHelp() {
    constexpr size_t Width = 100;  // columns of the help text
    struct Row {
        std::string left, help;
    };
    std::vector<Row> options, steps;
    for (const AppOption& o : AppOptionTable())
        options.push_back(
            {std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value)), std::string(o.help)});
    for (const HeadlessStepHelp& s : HeadlessRunner::Steps())
        steps.push_back({std::string(s.name) + (s.arguments.empty() ? "" : " " + std::string(s.arguments)),
                         std::string(s.help)});
    // One column serves both lists, so the help texts of options and script steps line up. It must
    // be final before section is called, as the lambda reads it by reference.
    size_t column = 0;
    for (const auto* rows : {&options, &steps})
        for (const Row& r : *rows) column = std::max(column, r.left.size());
    column += 4;  // two spaces before, two after
    auto section = [&](const std::string& title, const std::vector<Row>& rows) {
        std::string out = "\n" + title + "\n";
        // The padding brings each row to the shared column. If the longest left text has 20
        // characters, column is 24: that row gets 2 spaces of padding and a 6-character one gets
        // 16. The unsigned subtraction can't wrap, because no left text is longer than column - 4.
        for (const Row& r : rows)
            out += "  " + r.left + std::string(column - 2 - r.left.size(), ' ') +
                   Wrapped(r.help, column, Width) + "\n";
        return out;
    };
    return AppUsage + section("options:", options) +
           section("headless script steps (one per line, # starts a comment):", steps);
}

}  // namespace tinta
