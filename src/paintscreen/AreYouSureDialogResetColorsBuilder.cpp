#include "paintscreen/AreYouSureDialogResetColorsBuilder.h"

#include "core/ScreensControl.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/AreYouSureDialogResetColors.h"
#include "paintscreen/ConfirmationCard.h"
#include "paintscreen/PaintScreen.h"
#include "platform/scene/GameObject.h"

namespace tinta {

GameObject& BuildAreYouSureDialogResetColors(SceneContext& context) {
    // Slots of the title, the question ("Remove all colours from your palette?") and the two answers.
    GameObject& dialog = BuildConfirmationCard(context, "AreYouSureDialogResetColors", {154, 147, 201, 202});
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
