// --locale stands for the host's system locale in a headless run, so the first start's choice of
// language can be seen without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/App.h"

namespace tinta {
namespace {

// The language the first start stores, as the dump of a headless run shows it.
std::string FirstStartLanguage(const std::string& locale) {
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() / ("tinta-locale-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.txt") << "wait 1\ndump state.json\n";
    std::vector<std::string> args = {
        "--headless", "--script",     (folder / "script.txt").string(), "--data", folder.string() + "/data",
        "--shots",    folder.string()};
    if (!locale.empty()) args.insert(args.end(), {"--locale", locale});
    EXPECT_EQ(RunTinta(args), 0);
    std::stringstream dump;
    dump << std::ifstream(folder / "state.json").rdbuf();
    std::filesystem::remove_all(folder);
    const std::string text = dump.str();
    const size_t key = text.find("\"jezik\"");
    if (key == std::string::npos) return "";
    const size_t open = text.find('"', text.find(':', key)) + 1;
    return text.substr(open, text.find('"', open) - open);
}

TEST(LocaleOption, TheFirstStartTakesTheLanguageOfTheGivenLocale) {
    const struct {
        const char* locale;  // empty: the option left out
        const char* language;
    } cases[] = {
        {"fr_FR.UTF-8", "Francuski"}, {"pt-BR", "Portugalski"}, {"ja_JP", "Japanski"}, {"", "Engleski"}};
    for (const auto& c : cases) EXPECT_EQ(FirstStartLanguage(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace tinta
