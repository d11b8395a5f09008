#include "platform/NumberText.h"

#include <locale>
#include <sstream>
#include <string>

namespace tinta {

namespace {

// Float from_chars is missing from some standard libraries; a stream in the classic locale reads the
// same notation once the text is held to it (no hex, inf or nan, which streams differ on).
template <typename Float>
std::optional<Float> ParseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.find_first_not_of("0123456789.eE+-") != text.npos)
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    Float value{};
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    return ParseDecimal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseDecimal<double>(text);
}

}  // namespace tinta
