// Messages shown outside any text object (the host's toasts), in the current language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tinta {

class Component;
enum class TextId : int;

// A "[name]" placeholder of a message and what takes its place.
using MessageFill = std::pair<std::string_view, std::string>;

// The text of entry id in the current language, from the main scene's tables as seen from that
// component, with its placeholders filled; english (filled the same way) when no table answers.
std::string LocalisedMessage(const Component& from, TextId id, std::string_view english,
                             std::initializer_list<MessageFill> fills = {});

}  // namespace tinta
