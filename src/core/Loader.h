// The loading bar of the first scene: counts 300 steps of 0.01 s from 0 % to 100 %, then asks the
// bridge for the main scene.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tinta {

class Communication;
class SpriteRenderer;
class TextMesh;

class Loader : public Component {
public:
    static constexpr int Steps = 300;
    static constexpr double StepSeconds = 0.01;

    Communication* com = nullptr;
    SpriteRenderer* loaderPreko = nullptr;  // its fill amount shows the progress
    TextMesh* percentageText = nullptr;

    void OnEnable() override;

private:
    Routine Loaduj_Scenu_Free();
};

}  // namespace tinta
