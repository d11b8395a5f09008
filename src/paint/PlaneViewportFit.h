// Keeps the picture's cameras on the square between the paint screen's header and palette: when
// built, shown and on every size change, so a resize keeps the zoom and the part of the picture in
// view.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace tinta {

class Camera;

class PlaneViewportFit : public Component {
public:
    std::vector<Camera*> cameras;  // rtCamera, which draws and zooms, and mainCam, which measures

    explicit PlaneViewportFit(std::vector<Camera*> cameras) : cameras(std::move(cameras)) {}

    void OnEnable() override;
    void OnScreenResize() override;
    void Fit();
};

}  // namespace tinta
