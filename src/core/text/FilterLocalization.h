// A caption of the filters screen, on the same object as its text object; set each time it becomes
// active. It shows its entry of the filter-name tables ("LokalizacijaFilteri"), and its own French or
// English text where it has no entry or the table cannot be read.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace tinta {

inline constexpr std::string_view FilterTableFolder = "LokalizacijaFilteri";

class FilterLocalization : public Component {
public:
    std::string en_FilterName;  // shown without a table entry in every language but French
    std::string fr_FilterName;  // shown without a table entry when the language is French
    int entry = -1;             // position in the filter-name tables; -1 = none

    void OnEnable() override;
};

}  // namespace tinta
