// Shows or hides the blocking background behind a banner; an entry point for the host or the scene.
// One instance per process: a later one removes itself while the first is alive.
#pragma once

#include "platform/scene/Component.h"

namespace tinta {

class GameObject;

class BlokadaZaBannerController : public Component {
public:
    static inline BlokadaZaBannerController* instanca = nullptr;  // process-wide (core/ProcessValues.h)

    GameObject* blokada = nullptr;

    void TogglePozadinaZaBaner(bool state);

    void Awake() override;
    void OnDestroy() override;
    // "TogglePozadinaZaBaner" with "true" or "false".
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace tinta
