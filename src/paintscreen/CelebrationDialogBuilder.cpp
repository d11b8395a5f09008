/*
 * Assembles the celebration card: an animated badge, two text lines, two pill buttons, a corner
 * cross and a burst of confetti. The parts are created first, and then the CelebrationDialog
 * component is added and given pointers to the texts it fills. The labels get no wording here,
 * since the dialog sets it each time it is shown. Button names come from CelebrationDialog's
 * constants, because the dialog recognises a press by exact name.
 */
#include "paintscreen/CelebrationDialogBuilder.h"

#include "core/ScreensControl.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "paintscreen/CelebrationDialog.h"
#include "paintscreen/Confetti.h"
#include "paintscreen/PaintScreen.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr Vec2 CardSize{4.6f, 5.8f};
// Shared by the badge and the confetti, so the burst stays centred on the badge if this moves.
constexpr float BadgeY = 1.45f;
// Keeps the art's proportions: 2.2 * 330 / 320 is about 2.27. Change both sides together.
constexpr Vec2 BadgeSize{2.2f, 2.27f};  // the art is 320 × 330
constexpr int ConfettiPieces = 40;
constexpr Vec2 PieceSize{0.16f, 0.26f};
constexpr int InFront = 5;  // sorting order of the badge and the confetti over the card's texts

// Creates the pieces, all stacked on the badge's centre, and hands them to the Confetti component
// on their parent object.
void BuildConfetti(Engine& engine, GameObject& dialog) {
    GameObject& burst = dialog.CreateChild("Confetti");
    burst.SetWorldPosition(HudFront(0, BadgeY));
    auto& confetti = burst.AddComponent<Confetti>();
    const Color colours[] = {theme::Coral, theme::Sun, theme::Green, theme::Sky, theme::Lavender};
    for (int i = 0; i < ConfettiPieces; ++i) {
        // The colours repeat in turn, so 40 pieces in five colours make eight of each. At order 6
        // the pieces lie over the badge, which has order 5.
        GameObject& piece = MakeRect(engine, &burst,
                                     {.name = "Piece" + std::to_string(i),
                                      .tint = colours[i % std::size(colours)],
                                      .position = HudFront(0, BadgeY),
                                      .size = PieceSize,
                                      .layer = layers::DialogButtons,
                                      .order = InFront + 1});
        // The component knows only the pieces listed here; one left out would not be under its
        // control.
        confetti.pieces.push_back(&piece);
    }
}

}  // namespace

GameObject& BuildCelebrationDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "CelebrationDialog", CardSize);
    GameObject& badge = MakeSprite(engine, &dialog,
                                   {.name = "Badge",
                                    .texture = "UI/badge_complete",
                                    .position = HudFront(0, BadgeY),
                                    .size = BadgeSize,
                                    .layer = layers::DialogButtons,
                                    .order = InFront});
    badge.AddComponent<Animator>(
        std::vector<AnimationClip>{AnimationClip::Blink("Celebrate", 0.9f, 1.0f, 0.9f)});
    // The name has to match the clip's name given to the Animator above.
    badge.GetComponent<Animator>()->SetBool("Celebrate", true);
    // Title and message share the same wrap width and box, and differ in text size and height on
    // the card.
    TextMesh& title = MakeLabel(engine, &dialog,
                                {.name = "CelebrationTitle",
                                 .position = Hud(0, -0.1f),
                                 .size = 0.42f,
                                 .layer = layers::DialogButtons,
                                 .wrapWidth = 4.0f,
                                 .box = {4.1f, 0.6f}});
    TextMesh& message = MakeLabel(engine, &dialog,
                                  {.name = "CelebrationMessage",
                                   .position = Hud(0, -0.7f),
                                   .size = 0.27f,
                                   .layer = layers::DialogButtons,
                                   .wrapWidth = 4.0f,
                                   .box = {4.1f, 0.6f}});
    // Pressing this closes the dialog and then calls Share on the paint screen.
    const Pill filters = MakePill(engine, &dialog,
                                  {.name = CelebrationDialog::FiltersButtonName,
                                   .position = HudFront(0, -1.42f),
                                   .size = {3.4f, 0.8f},
                                   .icon = "UI/icon_next"});
    // Spelled out beside the corner's cross: a child looking for the way back to the picture finds it.
    const Pill keep = MakePill(engine, &dialog,
                               {.name = CelebrationDialog::KeepColouringButtonName,
                                .position = HudFront(0, -2.28f),
                                .size = {3.4f, 0.7f},
                                .fill = theme::Green,
                                .icon = "UI/icon_back"});
    // Takes the card's size, so the cross follows the card if CardSize changes. It does the same
    // as the keep-colouring pill.
    MakeDialogCloseButton(engine, &dialog, CelebrationDialog::CloseButtonName, CardSize);
    BuildConfetti(engine, dialog);

    // These pointers must be set before the dialog is shown: OnEnable skips a text whose pointer
    // is null, and with no xml it fills none of them. The paint screen is optional as well, and
    // without it the filters button only closes the card.
    auto& celebration = AddTouchComponent<CelebrationDialog>(dialog, context);
    celebration.xml = context.xml;
    celebration.title = &title;
    celebration.message = &message;
    celebration.filtersLabel = &filters.label;
    celebration.keepColouringLabel = &keep.label;
    // The paint screen is built before the dialogs.
    if (context.screensControl)
        if (GameObject* paint = context.screensControl->screens[screens::Paint])
            celebration.paintScreen = paint->GetComponent<PaintScreen>();
    return dialog;
}

}  // namespace tinta
