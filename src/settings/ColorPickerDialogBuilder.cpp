/*
 * Builds the colour picker's root with a close button.
 */
#include "settings/ColorPickerDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildColorPickerDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "ColorPickerDialog", {4.8f, 6.0f});
    // The card's half size is 2.4 by 3.0, so the button's centre lies 0.4 inside both edges.
    MakeRoundButton(context.engine, &dialog, "CloseButton", "UI/icon_close", HudFront(2.0f, 2.6f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
