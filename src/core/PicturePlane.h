// What the screens that open a picture ask of the painting engine; the engine implements it, so the
// switchers and the gallery reach it without depending on it.
#pragma once

#include <memory>
#include <string>

namespace tinta {

class Texture;

class PicturePlane {
public:
    virtual ~PicturePlane() = default;
    // Puts the picture of the navigation's values on the paint plane; `source` is "library", or
    // "myworks" for a work reopened from My works.
    virtual void SetUpPaintPlane(const std::string& source) = 0;
    // The colouring the plane shows now (null before a picture is open): the finishing screens use it
    // rather than a saved file, which a failed write may have left behind.
    virtual std::shared_ptr<const Texture> Colouring() const = 0;
};

}  // namespace tinta
