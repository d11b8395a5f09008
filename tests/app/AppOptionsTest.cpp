/*
 * Runs the app's entry point in-process with captured output to check its command line: bad values
 * are refused with a reason, and the help text covers the option and step tables. Those same
 * tables, gathered into one map, are also compared with the README, so a change to an option or
 * step has to reach both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"

namespace tinta {
namespace {

// What --help and the README show on the left of an option's or a step's line.
std::string Left(std::string_view name, std::string_view value) {
    // A flag without a value gets no trailing space, so its key equals the bare name in the
    // README.
    return std::string(name) + (value.empty() ? "" : " " + std::string(value));
}

// Keyed by the left column, so comparisons ignore row order, and a repeated key would keep only
// its last help text.
std::map<std::string, std::string> HelpLines() {
    std::map<std::string, std::string> lines;
    for (const AppOption& o : AppOptionTable()) lines[Left(o.name, o.value)] = o.help;
    for (const HeadlessStepHelp& s : HeadlessRunner::Steps()) lines[Left(s.name, s.arguments)] = s.help;
    return lines;
}

TEST(AppOptions, RefusedValuesExitWithTheReason) {
    // The temporary folder exists on the host, so the script case below tests a path that is
    // present but is not a file.
    const std::string folder = std::filesystem::temp_directory_path().string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // what stderr holds
    } cases[] = {
        {{"--frame-time", "nan"}, 2, "--frame-time wants seconds from 0.001 to 1"},
        {{"--frame-time", "inf"}, 2, "--frame-time wants seconds from 0.001 to 1"},
        {{"--frame-time", "1e-30"}, 2, "--frame-time wants seconds from 0.001 to 1"},
        {{"--frame-time", "0.02s"}, 2, "--frame-time wants seconds from 0.001 to 1"},
        {{"--size", "15x960"}, 2, "--size wants WIDTHxHEIGHT from 16x16 to 8192x8192, e.g. 540x960"},
        {{"--size", "99999999999x960"}, 2, "--size wants WIDTHxHEIGHT from 16x16 to 8192x8192"},
        {{"--size", "540x960x2"}, 2, "--size wants WIDTHxHEIGHT"},
        {{"--data", ""}, 2, "--data needs a value"},
        {{"--shots"}, 2, "--shots needs a value"},
        {{"--headless"}, 2, "--headless needs --script FILE"},
        {{"--fast"}, 2, "unknown option --fast"},
        {{"--vision", "red"}, 2, "--vision wants normal, protan, deutan or tritan"},
        {{"--locale", "fr FR"}, 2, "--locale wants a locale name such as fr_FR.UTF-8"},
        {{"--locale", "fr_FR.UTF-8"}, 2, "--locale is for headless runs"},
        // A folder reads as an empty script, which would pass having run nothing.
        {{"--headless", "--script", folder}, 2, "cannot read script " + folder},
    };
    // Messages are matched as a part of stderr, so a case may give just the start of a longer
    // reason, as the 540x960x2 one does. Stdout must stay empty: a refusal prints nothing there.
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = RunTinta(c.args);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.args[0];
        EXPECT_NE(err.find("tinta: " + c.message), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

TEST(AppOptions, HelpListsEveryOptionAndStepAndExitsZero) {
    ::testing::internal::CaptureStdout();
    const int status = RunTinta({"--help"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    // Searching backwards from position 0 can match only at the very start, so the usage text has
    // to open the output.
    EXPECT_EQ(out.rfind(AppUsage, 0), 0u) << out;
    for (const auto& [left, help] : HelpLines()) {
        // The two spaces after the name end the match, so an option can't pass on the line of a
        // longer one that begins the same way.
        const size_t at = out.find("\n  " + left + "  ");
        ASSERT_NE(at, std::string::npos) << left;
        // Compares the help only up to the first space at or after index 20, or whole if there is
        // none, so a line break further on does not matter.
        EXPECT_NE(out.find(help.substr(0, help.find(' ', 20)), at), std::string::npos) << left;
    }
}

// The README's tables of options and steps say what --help says, row for row.
TEST(AppOptions, ReadmeTablesMatchTheHelp) {
    // Three steps up from this source file: tests/app, tests, then the root that holds the README.
    const auto readme =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";
    std::ifstream in(readme);
    ASSERT_TRUE(in) << readme;
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t from = all.find("\n## Running\n");
    ASSERT_NE(from, std::string::npos);
    // The section ends at the next second-level heading; deeper headings don't match because of
    // the space after the two hashes. With no later heading the length is huge and substr stops at
    // the end of the text.
    std::istringstream section(all.substr(from, all.find("\n## ", from + 1) - from));
    std::map<std::string, std::string> rows;
    for (std::string line; std::getline(section, line);) {
        const size_t split = line.find("` | ");
        if (line.rfind("| `", 0) != 0 || split == std::string::npos || !line.ends_with(" |")) continue;
        // For "| `--a N` | Sets N |" the split is at 8: five characters from 3 give "--a N", and
        // 20 - 8 - 6 = 6 characters from 12 give "Sets N". The 6 covers the four-character
        // separator and the closing " |".
        rows[line.substr(3, split - 3)] = line.substr(split + 4, line.size() - split - 6);
    }
    EXPECT_EQ(rows, HelpLines());
}

}  // namespace
}  // namespace tinta
