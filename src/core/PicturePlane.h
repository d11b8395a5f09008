// What the screens that open a picture ask of the painting engine; the engine implements it, so the
// switchers and the gallery reach it without depending on it.
#pragma once

#include <string>

namespace tinta {

class PicturePlane {
public:
    virtual ~PicturePlane() = default;
    // Puts the picture of the navigation's values on the paint plane; `source` is "library", or
    // "myworks" for a work reopened from My works.
    virtual void SetUpPaintPlane(const std::string& source) = 0;
};

}  // namespace tinta
