// Puts its object's renderer (a text, usually) on a named sorting layer and order, so a text sorts
// among the sprites.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace tinta {

class TextLayer : public Component {
public:
    std::string NazivLayera = "Default";  // sorting layer name
    int sortingOrder = 0;

    // The sorting layer of that name; an unknown name is the default layer, as the renderer would do.
    static int SortingLayerNamed(std::string_view name);

    void Start() override;
};

}  // namespace tinta
