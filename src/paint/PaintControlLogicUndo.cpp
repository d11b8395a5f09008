// The undo history: one PNG per fill below Undo/, the last ten kept; redo does an undone step again.
#include "paint/PaintControlLogic.h"
#include "paint/PaintScreenHooks.h"
#include "paint/RegionFill.h"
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
            std::vector<JournalRecord> undone;
            if (static_cast<size_t>(korak) < stepFills.size()) undone = std::move(stepFills[korak]);
            stepFills.resize(static_cast<size_t>(korak));
            Record({.kind = JournalStep::Undo, .value = static_cast<uint32_t>(undone.size())});
            redoSteps.push_back(std::move(undone));
            --korak;
        } else {
            TutorialUndoHook();  // the older step has fallen out of the ten kept
        }
    }
    co_await Seconds(0.2);
    co_await EndOfFrame();
    doUndo = false;
}

void PaintControlLogic::RedoFunction() {
    if (!doUndo && !redoSteps.empty()) StartRoutine("RedoCor", RedoCor());
}

// The fills of the step are done again on the plane (a fill's pixels do not depend on what was
// there), which is the image the undo took away; it is stored as the step again.
Routine PaintControlLogic::RedoCor() {
    doUndo = true;
    co_await EndOfFrame();
    hitTex = PlaneTexture();
    if (hitTex && originalColors && !redoSteps.empty()) {
        std::vector<JournalRecord> fills = std::move(redoSteps.back());
        redoSteps.pop_back();
        FitPlaneToLineArt();
        for (const JournalRecord& fill : fills)
            FillRegion(*originalColors, hitTex->Bytes(), fill.x, fill.y, ToColor(fill.colour),
                       static_cast<FillShading>(fill.shading));
        hitTex->Apply();
        ++korak;
        Record({.kind = JournalStep::Redo, .value = static_cast<uint32_t>(fills.size())});
        stepFills.resize(static_cast<size_t>(korak) + 1);
        stepFills[static_cast<size_t>(korak)] = std::move(fills);
        AddTextureToUndoFolder();
        CheckIfImageIsColored();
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
