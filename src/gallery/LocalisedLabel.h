// A text object of the gallery screens that shows one entry of the current language's table: its
// text and, as its uniform scale, the entry's size factor, read again each time it is shown.
#pragma once

#include "platform/Component.h"

namespace tinta {

class LocalisedLabel : public Component {
public:
    int id = 0;  // entry of the main text table

    LocalisedLabel() = default;
    explicit LocalisedLabel(int id) : id(id) {}

    void OnEnable() override;
};

}  // namespace tinta
