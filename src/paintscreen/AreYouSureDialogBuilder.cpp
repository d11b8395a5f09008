#include "paintscreen/AreYouSureDialogBuilder.h"

#include "core/ScreensControl.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/AreYouSureDialog.h"
#include "paintscreen/ConfirmationCard.h"
#include "paintscreen/PaintScreen.h"
#include "platform/scene/GameObject.h"

namespace tinta {

GameObject& BuildAreYouSureDialog(SceneContext& context) {
    // Slots of the title, the question ("Start this picture again?") and the two answers.
    GameObject& dialog = BuildConfirmationCard(context, "AreYouSureDialog", {61, 146, 82, 83});
    auto& component = dialog.AddComponent<AreYouSureDialog>();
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
