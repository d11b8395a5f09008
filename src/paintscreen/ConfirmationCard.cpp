#include "paintscreen/ConfirmationCard.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {
constexpr Vec2 CardSize{4.8f, 3.7f};
constexpr Vec2 AnswerSize{1.95f, 0.8f};
}  // namespace

GameObject& BuildConfirmationCard(SceneContext& context, const char* objectName,
                                  const ConfirmationSlots& slots) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, objectName, CardSize);
    BindTextSlot(context.xml, slots.title,
                 MakeDialogLabel(engine, &dialog, "Title", Hud(0, 1.12f), 0.4f, 3.4f, layers::DialogButtons));
    BindTextSlot(
        context.xml, slots.question,
        MakeDialogLabel(engine, &dialog, "Question", Hud(0, 0.22f), 0.26f, 4.0f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "CloseButton", CardSize);
    BindTextSlot(context.xml, slots.yes,
                 MakeDialogPill(engine, &dialog, "YesButton", "UI/icon_yes", HudFront(-1.1f, -1.05f),
                                AnswerSize, {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    BindTextSlot(context.xml, slots.no,
                 MakeDialogPill(engine, &dialog, "NoButton", "UI/icon_no", HudFront(1.1f, -1.05f), AnswerSize,
                                {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    return dialog;
}

}  // namespace tinta
