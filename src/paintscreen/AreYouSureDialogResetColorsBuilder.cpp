#include "paintscreen/AreYouSureDialogResetColorsBuilder.h"

#include "paintscreen/AreYouSureDialogResetColors.h"
#include "paintscreen/PaintScreen.h"
#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"
#include "settings/DialogParts.h"
#include "shell/ScreensControl.h"

namespace tinta {

namespace {

// Text slots of the main scene's tables shown by this dialog.
constexpr int TitleSlot = 154;     // "Are you sure?"
constexpr int QuestionSlot = 147;  // "Remove all colours from your palette?"
constexpr int YesSlot = 201;
constexpr int NoSlot = 202;
constexpr Vec2 CardSize{4.8f, 3.7f};
constexpr Vec2 AnswerSize{1.95f, 0.8f};

}  // namespace

GameObject& BuildAreYouSureDialogResetColors(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "AreYouSureDialogResetColors", CardSize);
    BindTextSlot(context.xml, TitleSlot,
                 MakeDialogLabel(engine, &dialog, "Title", Hud(0, 1.12f), 0.4f, 3.4f, layers::DialogButtons));
    BindTextSlot(
        context.xml, QuestionSlot,
        MakeDialogLabel(engine, &dialog, "Question", Hud(0, 0.22f), 0.26f, 4.0f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "CloseButton", CardSize);
    BindTextSlot(context.xml, YesSlot,
                 MakeDialogPill(engine, &dialog, "YesButton", "UI/icon_yes", HudFront(-1.1f, -1.05f),
                                AnswerSize, {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    BindTextSlot(context.xml, NoSlot,
                 MakeDialogPill(engine, &dialog, "NoButton", "UI/icon_no", HudFront(1.1f, -1.05f), AnswerSize,
                                {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    auto& component = dialog.AddComponent<AreYouSureDialogResetColors>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    // The paint screen is built before the dialogs.
    if (context.screensControl)
        if (GameObject* paint = context.screensControl->screens[screens::Paint])
            component.paintScreen = paint->GetComponent<PaintScreen>();
    return dialog;
}

}  // namespace tinta
