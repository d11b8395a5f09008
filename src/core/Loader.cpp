/*
 * Runs the loading bar from a routine started on enabling: each step waits, then updates whichever
 * of the bar and the text is set.
 */
#include "core/Loader.h"

#include <cmath>
#include <string>

#include "core/Communication.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void Loader::OnEnable() {
    StartRoutine("Loaduj_Scenu_Free", Loaduj_Scenu_Free());
}

Routine Loader::Loaduj_Scenu_Free() {
    GetEngine().SetTimeScale(1);
    for (int i = 0; i < Steps;) {
        co_await Seconds(StepSeconds);
        if (loaderPreko) loaderPreko->fillAmount = static_cast<float>(i) / Steps;
        // 299 / 3 rounds to 100, so the last step shows 100 %.
        if (percentageText) percentageText->text = std::to_string(std::lround(i / 3.0)) + " %";
        GetEngine().MarkChanged();
        ++i;
        // Tested after the increment, so the request goes out once, following the step drawn with
        // i = 299.
        if (i == Steps && com) com->LoadNextScene("Enter");
    }
}

}  // namespace tinta
