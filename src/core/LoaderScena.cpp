/*
 * Waits DelaySeconds in a routine started on enabling, then requests the main scene with an
 * asynchronous load.
 */
#include "core/LoaderScena.h"

#include "core/SceneIndices.h"
#include "platform/Engine.h"

namespace tinta {

void LoaderScena::OnEnable() {
    StartRoutine("Loaduj_Scenu_Free", Loaduj_Scenu_Free());
}

Routine LoaderScena::Loaduj_Scenu_Free() {
    co_await Seconds(DelaySeconds);
    GetEngine().Scenes().LoadSceneAsync(MainSceneIndex);
}

}  // namespace tinta
