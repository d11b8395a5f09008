// Numbers carried in the names of gallery objects ("PaintsBoxes7", "PaintsBoxes-4/1",
// "DeleteFromMyWorks-4/1") and in the names of work files ("Photo3.png").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tinta {

struct WorkId {
    int picture = 0;  // N
    int work = 0;     // k
    bool operator==(const WorkId&) const = default;
};

// The decimal number that makes up all of `text` (no sign, at most nine digits), or -1.
int WholeNumber(std::string_view text);
// The number that makes up the rest of `name` after its first `prefix` characters, or -1.
int NumberAfter(const std::string& name, size_t prefix);
// N and k of a name "<prefix>N/k", read after its first `prefix` characters.
std::optional<WorkId> WorkAfter(const std::string& name, size_t prefix);
// k of a work file "Photo<k>.png" written as the app writes it (no leading zeros), or -1.
int WorkOfFileName(std::string_view fileName);

}  // namespace tinta
