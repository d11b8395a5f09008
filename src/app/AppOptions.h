// Command-line options of the tinta program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tinta {

struct AppOptions {
    bool headless = false;        // run on the virtual clock without a window
    std::string scriptPath;       // headless script
    int width = 540;              // screen pixels
    int height = 960;             // screen pixels
    bool sizeGiven = false;       // --size was given (else the window fits itself to the display)
    std::string dataDir;          // user data folder; empty: the default
    std::string shotsDir = ".";   // where headless screenshots and dumps go
    double frameTime = 1.0 / 60;  // seconds per virtual frame
};

// Parses argv; on a bad command line returns nothing and sets error to the message.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* AppUsage =
    "usage: tinta [--size WxH] [--data DIR]\n"
    "       tinta --headless --script FILE [--size WxH] [--data DIR] [--shots DIR] [--frame-time SECONDS]\n";

}  // namespace tinta
