#include "settings/RateDialog2Builder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"
#include "settings/RateDialog2.h"

namespace tinta {

namespace {

constexpr int YesSlot = 88;
constexpr int NoSlot = 89;
constexpr Vec2 CardSize{4.6f, 4.4f};
constexpr Vec2 AnswerSize{1.95f, 0.8f};

}  // namespace

GameObject& BuildRateDialog2(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "RateDialog2", CardSize);
    // Not a text slot: the dialog fills in the app's name each time it opens.
    TextMesh& rateText =
        MakeDialogLabel(engine, &dialog, "RateText", Hud(0, 0.45f), 0.31f, 3.8f, layers::DialogButtons);
    MakeDialogCloseButton(engine, &dialog, "CloseButton", CardSize);
    BindTextSlot(context.xml, YesSlot,
                 MakeDialogPill(engine, &dialog, "YesButton", "UI/icon_yes", HudFront(-1.08f, -1.3f),
                                AnswerSize, {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    BindTextSlot(context.xml, NoSlot,
                 MakeDialogPill(engine, &dialog, "NoButton", "UI/icon_no", HudFront(1.08f, -1.3f), AnswerSize,
                                {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    auto& component = dialog.AddComponent<RateDialog2>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    component.rateText = &rateText;
    component.mainCam = FindInScene(engine, "mainCam");
    component.xmlParser_ = context.xml;
    return dialog;
}

}  // namespace tinta
