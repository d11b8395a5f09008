/*
 * Keeps one controller in a process-wide pointer and lets a text message switch its strip on or
 * off.
 */
#include "settings/BlokadaZaBannerController.h"

#include "core/ProcessValues.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

const ProcessValues::Registration registration{{"blokadaZaBanner", BlokadaZaBannerController::instanca}};

}  // namespace

void BlokadaZaBannerController::TogglePozadinaZaBaner(bool state) {
    if (blokada) blokada->SetActive(state);
}

void BlokadaZaBannerController::Awake() {
    // A later instance destroys its object without claiming the pointer, and the check in
    // OnDestroy keeps it from clearing the first one's claim.
    if (instanca && instanca != this) {
        GetEngine().Scenes().Destroy(Object());
        return;
    }
    instanca = this;
}

void BlokadaZaBannerController::OnDestroy() {
    // The first instance goes with its scene; the next scene's instance then takes its place.
    if (instanca == this) instanca = nullptr;
}

bool BlokadaZaBannerController::OnMessage(std::string_view method, std::string_view argument) {
    if (method != "TogglePozadinaZaBaner") return false;
    // Anything but these two exact texts hides the strip, "True" included.
    TogglePozadinaZaBaner(argument == "true" || argument == "1");
    return true;
}

}  // namespace tinta
