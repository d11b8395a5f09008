// A text object: UTF-8 text drawn in world units at its object's position, sized by characterSize
// times the object's world scale.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/Drawable.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace tinta {

// Which point of the text's block sits at the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Drawable {
public:
    std::string text;                                 // UTF-8; "\n" breaks lines
    FontFace font = FontFace::Latin;                  // tried first; other faces fill its gaps
    Color color{0, 0, 0, 1};                          // the material's colour
    TextAlignment alignment = TextAlignment::Center;  // of each line within the block
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float characterSize = 0.5f;  // world units per em at scale 1
    float wrapWidth = 0;         // world units at scale 1; 0 = break only at "\n"
    float lineSpacing = 1;       // multiple of the font's line distance
    // The place the text must fit, in the units of the object's parent, so the uniform scale a text
    // table gives the object leaves the place as it is; it sits at the object's position by the same
    // anchor as the text. A text that would not fit is drawn smaller until it does. 0 = no limit.
    Vec2 box{0, 0};

    TextMesh() = default;
    explicit TextMesh(std::string text, float characterSize = 0.5f)
        : text(std::move(text)), characterSize(characterSize) {}
};

}  // namespace tinta
