/*
 * Builds the first rate card: a question, a close button and three answer pills in a column, then
 * the RateDialog1 component. The pills differ in name, icon, height, colour and text slot; a local
 * helper supplies the rest. RateDialog1 picks its handler by the pill's name, so a new answer
 * needs a button there as well.
 */
#include "settings/RateDialog1Builder.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/scene/GameObject.h"
#include "settings/RateDialog1.h"

namespace tinta {

namespace {

constexpr int QuestionSlot = 63;  // "Do you enjoy colouring with us?"
constexpr int LoveItSlot = 122;   // "Yes, I love it!"
constexpr int LaterSlot = 155;    // "Maybe later"
constexpr int NoSlot = 67;
constexpr Vec2 CardSize{4.6f, 4.9f};
// The answers stand 1.0 apart, so a height of 0.8 leaves 0.2 between them.
constexpr Vec2 AnswerSize{3.6f, 0.8f};

}  // namespace

GameObject& BuildRateDialog1(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "RateDialog1", CardSize);
    // The box spans 0.5 to 2.2, and the first answer's upper edge is at 0.1 + 0.4 = 0.5, so the
    // two just meet.
    MakeLabel(engine, &dialog,
              {.name = "RateQuestion",
               .position = Hud(0, 1.35f),
               .size = 0.38f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.6f,
               .box = {3.8f, 1.7f},  // above the first answer
               .xml = context.xml,
               .slot = QuestionSlot});
    MakeDialogCloseButton(engine, &dialog, buttons::Close, CardSize);
    auto answer = [&](const char* name, const char* icon, float y, Color tint, int slot) {
        MakePill(engine, &dialog,
                 {.name = name,
                  .position = HudFront(0, y),
                  .size = AnswerSize,
                  .fill = tint,
                  .icon = icon,
                  .layer = layers::DialogButtons,
                  .xml = context.xml,
                  .slot = slot});
    };
    answer(RateDialog1::LoveItButtonName, "UI/icon_yes", 0.1f, theme::Mint, LoveItSlot);
    answer(RateDialog1::LaterButtonName, "", -0.9f, theme::White, LaterSlot);
    // The lowest answer ends at -2.3, only 0.15 above the card's edge at -2.45; a fourth in the
    // column would need a taller card.
    answer(RateDialog1::NoButtonName, "UI/icon_no", -1.9f, theme::White, NoSlot);
    AddTouchComponent<RateDialog1>(dialog, context);
    return dialog;
}

}  // namespace tinta
