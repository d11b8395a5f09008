/*
 * Lays out one confirmation card: it makes the dialog root at CardSize and hangs the title, the
 * question, the close button and the answer pair under it, passing context.xml along with the slot
 * numbers from the caller. Nothing here reacts to a press; BuildConfirmation calls this first and
 * then adds the component that does.
 */
#include "paintscreen/ConfirmationCard.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {
// The root and the close button both take this size; the label boxes below are separate numbers to
// refit.
constexpr Vec2 CardSize{4.8f, 3.7f};
}  // namespace

GameObject& BuildConfirmationCard(SceneContext& context, const char* objectName,
                                  const ConfirmationSlots& slots) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, objectName, CardSize);
    MakeLabel(engine, &dialog,
              {.name = "Title",
               .position = Hud(0, 1.12f),
               .size = 0.4f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.4f,
               .box = {3.6f, 0.62f},  // above the question
               .xml = context.xml,
               .slot = slots.title});
    MakeLabel(engine, &dialog,
              {.name = "Question",
               .position = Hud(0, 0.22f),
               .size = 0.26f,
               .layer = layers::DialogButtons,
               .wrapWidth = 4.0f,
               .box = {4.2f, 1.1f},  // between the title and the answers
               .xml = context.xml,
               .slot = slots.question});
    MakeDialogCloseButton(engine, &dialog, buttons::Close, CardSize);
    MakeAnswerPair(engine, dialog, {.xml = context.xml, .yesSlot = slots.yes, .noSlot = slots.no});
    return dialog;
}

}  // namespace tinta
