// Dims the bars beside the fitted layout while a dialog is open, as its shade dims the layout: four
// backdrop rectangles fitted around what the HUD camera draws, when shown and on every size change.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace tinta {

class GameObject;

class BarShade : public Component {
public:
    // Left, right, below and above the layout; on the backdrop layer, so the backdrop camera draws them.
    std::array<GameObject*, 4> bars{};

    void OnEnable() override;
    void OnScreenResize() override;

private:
    void Fit();
};

}  // namespace tinta
