// The undo history: one PNG per fill below Undo/, the last ten kept.
#include "paint/PaintControlLogic.h"
#include "paint/PaintScreenHooks.h"
#include "paint/TextureFit.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace tinta {

Routine PaintControlLogic::AddToUndoF() {
    co_await EndOfFrame();  // the texture holds the finished fill by now
    AddTextureToUndoFolder();
}

void PaintControlLogic::AddTextureToUndoFolder() {
    hitTex = PlaneTexture();
    if (hitTex) History().Store(korak, *hitTex);
}

void PaintControlLogic::UndoFunction() {
    if (!doUndo) StartRoutine("UndoCor", UndoCor());
}

Routine PaintControlLogic::UndoCor() {
    doUndo = true;
    co_await EndOfFrame();
    if (korak - 1 < 0) {
        TutorialUndoHook();
        korak = 0;
    } else {
        hitTex = PlaneTexture();
        if (hitTex && History().Load(korak - 1, *hitTex)) {
            ConvertToRgba(*hitTex);
            FitPlaneToLineArt();
            ShowOnPlane(hitTex);
            History().Remove(korak);
            --korak;
        } else {
            TutorialUndoHook();  // the older step has fallen out of the ten kept
        }
    }
    co_await Seconds(0.2);
    co_await EndOfFrame();
    doUndo = false;
}

void PaintControlLogic::TutorialUndoHook() {
    if (!paintScreen) return;
    for (int step = 1; step <= 5; ++step)
        if (!paintScreen->TutorialStepDone(step)) return;
    if (paintScreen->TutorialStepDone(6)) return;
    if (TutorialSwipeGoreDole) TutorialSwipeGoreDole->SetActive(false);
    paintScreen->StopTutorialRoutine("TutorialFifthAnim");
    paintScreen->StartTutorialRoutine("TutorialSixthAnim");
}

void PaintControlLogic::DeleteUndoImages() {
    History().Clear();
}

}  // namespace tinta
