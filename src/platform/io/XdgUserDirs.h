// The user's own folders as the desktop names them (xdg-user-dirs): where pictures the user keeps
// go, in the user's language and layout.
#pragma once

#include <filesystem>
#include <string_view>

namespace tinta {

class XdgUserDirs {
public:
    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR in $XDG_CONFIG_HOME (else ~/.config)/user-dirs.dirs,
    // else ~/Pictures; empty when not even a home folder is known.
    static std::filesystem::path Pictures();

    // The value of `key` in the text of a user-dirs.dirs file ("$HOME/Bilder" or "/srv/pics", in
    // double quotes); empty when the key is missing or its value is neither absolute nor below $HOME.
    static std::filesystem::path FromUserDirsFile(std::string_view text, std::string_view key,
                                                  const std::filesystem::path& home);
};

}  // namespace tinta
