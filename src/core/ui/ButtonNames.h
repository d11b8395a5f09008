// Names of the buttons many screens and dialogs share: their builders give them and their touch
// components test them, so both read them from here.
#pragma once

namespace tinta::buttons {

inline constexpr const char* Back = "BackButton";
inline constexpr const char* Home = "HomeButton";
inline constexpr const char* Settings = "SettingsButton";
inline constexpr const char* Close = "CloseButton";  // a prompt card's close button
inline constexpr const char* Yes = "YesButton";      // a prompt's two answers
inline constexpr const char* No = "NoButton";

}  // namespace tinta::buttons
