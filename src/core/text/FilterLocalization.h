// A caption with its own French and English text instead of a table entry, on the same object as its
// text object; set each time it becomes active.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tinta {

class FilterLocalization : public Component {
public:
    std::string en_FilterName;  // shown in every language but French
    std::string fr_FilterName;  // shown when the language is French

    void OnEnable() override;
};

}  // namespace tinta
