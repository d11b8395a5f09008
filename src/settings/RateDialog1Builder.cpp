#include "settings/RateDialog1Builder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"
#include "settings/RateDialog1.h"

namespace tinta {

namespace {

constexpr int QuestionSlot = 63;  // "Do you enjoy colouring with us?"
constexpr int LoveItSlot = 122;   // "Yes, I love it!"
constexpr int LaterSlot = 155;    // "Maybe later"
constexpr int NoSlot = 67;
constexpr Vec2 CardSize{4.6f, 4.9f};
constexpr Vec2 AnswerSize{3.6f, 0.8f};
constexpr Color Green{0.72f, 1.0f, 0.62f, 1};  // over the sky-blue pill: a fresh mint

}  // namespace

GameObject& BuildRateDialog1(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "RateDialog1", CardSize);
    BindTextSlot(
        context.xml, QuestionSlot,
        MakeDialogLabel(engine, &dialog, "RateQuestion", Hud(0, 1.35f), 0.38f, 3.6f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "CloseButton", CardSize);
    auto answer = [&](const char* name, const char* icon, float y, Color tint, int slot) {
        BindTextSlot(context.xml, slot,
                     MakeDialogPill(engine, &dialog, name, icon, HudFront(0, y), AnswerSize, tint,
                                    layers::DialogButtons)
                         .label);
    };
    answer("GreenButton", "UI/icon_yes", 0.1f, Green, LoveItSlot);
    answer("GrayButton", "", -0.9f, {1, 1, 1, 1}, LaterSlot);
    answer("RedButton", "UI/icon_no", -1.9f, {1, 1, 1, 1}, NoSlot);
    auto& component = dialog.AddComponent<RateDialog1>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    return dialog;
}

}  // namespace tinta
