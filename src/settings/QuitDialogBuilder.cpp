#include "settings/QuitDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"
#include "settings/QuitDialog.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 57;     // "Are you sure?"
constexpr int QuestionSlot = 58;  // "Do you really want to quit?"
constexpr int YesSlot = 59;
constexpr int NoSlot = 60;
constexpr Vec2 CardSize{4.6f, 3.7f};
constexpr Vec2 AnswerSize{1.95f, 0.8f};

}  // namespace

GameObject& BuildQuitDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "QuitDialog", CardSize);
    TextMesh& title =
        MakeDialogLabel(engine, &dialog, "QuitTitle", Hud(0, 1.0f), 0.4f, 3.9f, layers::DialogButtons);
    title.box = {4.0f, 0.66f};  // above the question
    BindTextSlot(context.xml, TitleSlot, title);
    BindTextSlot(
        context.xml, QuestionSlot,
        MakeDialogLabel(engine, &dialog, "QuitQuestion", Hud(0, 0.2f), 0.32f, 3.9f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "CloseButtonExit", CardSize);
    BindTextSlot(context.xml, YesSlot,
                 MakeDialogPill(engine, &dialog, "YesButtonExit", "UI/icon_yes", HudFront(-1.08f, -1.0f),
                                AnswerSize, {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    BindTextSlot(context.xml, NoSlot,
                 MakeDialogPill(engine, &dialog, "NoButtonExit", "UI/icon_no", HudFront(1.08f, -1.0f),
                                AnswerSize, {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    auto& component = dialog.AddComponent<QuitDialog>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    return dialog;
}

}  // namespace tinta
