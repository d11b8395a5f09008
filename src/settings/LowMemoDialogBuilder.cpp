/*
 * Builds the low-memory card from a notice, a close button and an OK pill, then adds the
 * LowMemoDialog component. The component knows the buttons by their object names, so the names
 * given here must stay those it tests.
 */
#include "settings/LowMemoDialogBuilder.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/scene/GameObject.h"
#include "settings/LowMemoDialog.h"

namespace tinta {

namespace {

constexpr int OkSlot = 31;
constexpr int NoticeSlot = 32;  // the low-memory notice
constexpr Vec2 CardSize{4.6f, 3.9f};

}  // namespace

GameObject& BuildLowMemoDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "LowMemoDialog", CardSize);
    // The box is 2.2 high around 0.45 and so reaches down to -0.65. The OK pill, 0.8 high around
    // -1.1, begins at -0.7, which leaves a gap of only 0.05; a taller box or pill would make them
    // overlap.
    MakeLabel(engine, &dialog,
              {.name = "LowMemoryText",
               .position = Hud(0, 0.45f),
               .size = 0.3f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.8f,
               .box = {4.0f, 2.2f},  // above the button
               .xml = context.xml,
               .slot = NoticeSlot});
    MakeDialogCloseButton(engine, &dialog, buttons::Close, CardSize);
    MakePill(engine, &dialog,
             {.name = LowMemoDialog::OkButtonName,
              .position = HudFront(0, -1.1f),
              .size = {2.2f, 0.8f},
              .icon = "UI/icon_yes",
              .layer = layers::DialogButtons,
              .xml = context.xml,
              .slot = OkSlot});
    AddTouchComponent<LowMemoDialog>(dialog, context);
    return dialog;
}

}  // namespace tinta
