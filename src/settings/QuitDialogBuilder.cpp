/*
 * Builds the quit confirmation: a title, a question, a close button and a pair of answers stacked
 * on one card, then the QuitDialog component that acts on them. The texts are bound to slots of
 * the context's parser, and the button names come from the component's own constants.
 */
#include "settings/QuitDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/scene/GameObject.h"
#include "settings/QuitDialog.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 57;     // "Are you sure?"
constexpr int QuestionSlot = 58;  // "Do you really want to quit?"
constexpr int YesSlot = 59;
constexpr int NoSlot = 60;
constexpr Vec2 CardSize{4.6f, 3.7f};

}  // namespace

GameObject& BuildQuitDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "QuitDialog", CardSize);
    // The box is 0.66 high around 1.0, so it spans 0.67 to 1.33.
    MakeLabel(engine, &dialog,
              {.name = "QuitTitle",
               .position = Hud(0, 1.0f),
               .size = 0.4f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.9f,
               .box = {4.0f, 0.66f},  // above the question
               .xml = context.xml,
               .slot = TitleSlot});
    // This box spans -0.25 to 0.65 and stops just 0.02 below the title's box, so neither can grow
    // without moving the other.
    MakeLabel(engine, &dialog,
              {.name = "QuitQuestion",
               .position = Hud(0, 0.2f),
               .size = 0.32f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.9f,
               .box = {4.1f, 0.9f},  // between the title and the answers
               .xml = context.xml,
               .slot = QuestionSlot});
    // This dialog's own close name is used here, not the shared buttons::Close, because QuitDialog
    // tests for that one.
    MakeDialogCloseButton(engine, &dialog, QuitDialog::CloseButtonName, CardSize);
    // The answers are centred at -1.0, below the question's lower edge at -0.25 and above the
    // card's at -1.85.
    MakeAnswerPair(engine, dialog,
                   {.yesName = QuitDialog::YesButtonName,
                    .noName = QuitDialog::NoButtonName,
                    .x = 1.08f,
                    .y = -1.0f,
                    .xml = context.xml,
                    .yesSlot = YesSlot,
                    .noSlot = NoSlot});
    AddTouchComponent<QuitDialog>(dialog, context);
    return dialog;
}

}  // namespace tinta
