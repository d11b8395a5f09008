// Standard Base64 with padding, as the stored colour values use it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tinta {

std::string EncodeBase64(std::span<const uint8_t> bytes);
// Nothing when the text is not padded standard Base64 (wrong length, foreign characters, padding
// inside the text or non-zero bits after the last character).
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace tinta
