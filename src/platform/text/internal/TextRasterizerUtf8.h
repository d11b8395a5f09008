// UTF-8 to code points and back, for the text modules of the engine layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinta {

// Malformed, overlong, surrogate and out-of-range sequences each become U+FFFD, so a damaged text
// table still shows something and never reads past its end.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tinta
