// Command-line options of the tinta program, and its help.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ColourVision.h"

namespace tinta {

struct AppOptions {
    bool headless = false;               // run on the virtual clock without a window
    std::string scriptPath;              // headless script
    int width = 540;                     // screen pixels
    int height = 960;                    // screen pixels
    bool sizeGiven = false;              // --size was given (else the window fits itself to the display)
    std::string dataDir;                 // user data folder; empty: the default
    std::string shotsDir = ".";          // where headless screenshots and dumps go
    double frameTime = 1.0 / 60;         // seconds per virtual frame
    bool verbose = false;                // diagnostic log lines on stderr
    bool developerKeys = false;          // Z steps the language, D and F open and close dialogs
    bool help = false;                   // print the options and the script steps, then exit
    std::optional<ColourVision> vision;  // the screen as this vision sees it, this run; none: as stored
    std::string locale = "en_US.UTF-8";  // the system locale a headless run's host reports
    bool localeGiven = false;            // --locale was given (the window reads it from the environment)
};

// One option of the command line, as --help and the README list it.
struct AppOption {
    std::string_view name;   // "--size"
    std::string_view value;  // what follows it ("WxH"); empty for a switch
    std::string_view help;   // what it does, one line
    // Takes the value into options; returns why it is refused, or nothing.
    std::optional<std::string> (*take)(AppOptions& options, const std::string& value) = nullptr;
};

const std::vector<AppOption>& AppOptionTable();

// Parses argv; on a bad command line returns nothing and sets error to the message.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

// The usage lines, the options and the headless script's steps.
std::string AppHelp();

inline constexpr const char* AppUsage =
    "usage: tinta [--size WxH] [--data DIR] [--vision MODE] [--verbose] [--dev-keys]\n"
    "       tinta --headless --script FILE [--size WxH] [--data DIR] [--shots DIR] [--frame-time SECONDS]\n"
    "             [--vision MODE] [--locale NAME] [--verbose] [--dev-keys]\n"
    "       tinta --help\n";

}  // namespace tinta
