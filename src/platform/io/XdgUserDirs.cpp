/*
 * Looks up the user's pictures folder by trying the environment first, then the text of
 * user-dirs.dirs, then a fixed folder below home. Pictures reads the environment and the file,
 * while FromUserDirsFile works on text alone and touches no disk. An empty path means "not found"
 * between them and towards the caller.
 */
#include "platform/io/XdgUserDirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tinta {

namespace {

std::filesystem::path EnvPath(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::filesystem::path(v) : std::filesystem::path();
}

}  // namespace

std::filesystem::path XdgUserDirs::FromUserDirsFile(std::string_view text, std::string_view key,
                                                    const std::filesystem::path& home) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // The prefix and length tests come first, so line[key.size()] is in range. The three extra
        // characters are '=' and two quotes.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 3 || line[key.size()] != '=') continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // The format allows nothing but a path below $HOME or an absolute one.
        constexpr std::string_view HomePrefix = "$HOME";
        if (value.rfind(HomePrefix, 0) == 0 && !home.empty()) {
            const std::string rest = value.substr(HomePrefix.size());
            if (rest.empty()) return home;
            // The slash has to go: joining home with an absolute path would yield that path and
            // drop home.
            if (rest.front() == '/') return home / rest.substr(1);
        } else if (!value.empty() && value.front() == '/') {
            return value;
        }
    }
    return {};
}

std::filesystem::path XdgUserDirs::Pictures() {
    const std::filesystem::path direct = EnvPath("XDG_PICTURES_DIR");
    if (direct.is_absolute()) return direct;
    const std::filesystem::path home = EnvPath("HOME");
    std::filesystem::path config = EnvPath("XDG_CONFIG_HOME");
    if (!config.is_absolute() && home.is_absolute()) config = home / ".config";
    if (config.is_absolute()) {
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        // A file that can't be opened adds no characters, so the parser gets empty text and the
        // lookup falls through to ~/Pictures.
        text << file.rdbuf();
        const std::filesystem::path named = FromUserDirsFile(text.str(), "XDG_PICTURES_DIR", home);
        if (!named.empty()) return named;
    }
    return home.is_absolute() ? home / "Pictures" : std::filesystem::path();
}

}  // namespace tinta
