// Numbers read from text the same way under every user locale and standard library: the whole text
// in decimal notation (optional minus, digits, point, exponent), or nothing.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tinta {

std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Nothing for trailing characters, a leading plus or space, or a value out of the type's range.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if constexpr (std::is_same_v<Number, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<Number, double>) {
        return ParseDouble(text);
    } else {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

}  // namespace tinta
