/*
 * Strict parsing of numbers in names: the other functions cut out a piece and leave its digits to
 * WholeNumber, so anything malformed ends as −1 or an empty result.
 */
#include "gallery/BoxNames.h"

#include <charconv>

namespace tinta {

// Nine digits at most keep the value within a 32-bit int. The first-character test is needed
// because from_chars would accept a minus sign.
int WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.front() < '0' || text.front() > '9') return -1;
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and gives −1.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The prefix itself is not compared: "PaintsBoxes7" with 11 gives 7.
int NumberAfter(const std::string& name, size_t prefix) {
    return name.size() > prefix ? WholeNumber(std::string_view(name).substr(prefix)) : -1;
}

// "PaintsBoxes-4/1" with 12 gives {4, 1}; a second slash fails.
std::optional<WorkId> WorkAfter(const std::string& name, size_t prefix) {
    if (name.size() <= prefix) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(prefix);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const int picture = WholeNumber(rest.substr(0, slash));
    const int work = WholeNumber(rest.substr(slash + 1));
    if (picture < 0 || work < 0) return std::nullopt;
    return WorkId{picture, work};
}

int WorkOfFileName(std::string_view fileName) {
    constexpr std::string_view prefix = "Photo";
    constexpr std::string_view suffix = ".png";
    // "Photo.png" has no digits and fails here.
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix))
        return -1;
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // "Photo01.png" would name work 1, whose file is "Photo1.png": not a work the app wrote.
    if (digits.size() > 1 && digits.front() == '0') return -1;
    return WholeNumber(digits);
}

}  // namespace tinta
