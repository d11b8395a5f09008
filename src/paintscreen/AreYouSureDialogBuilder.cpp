#include "paintscreen/AreYouSureDialogBuilder.h"

#include "paintscreen/AreYouSureDialog.h"
#include "paintscreen/ConfirmationCard.h"

namespace tinta {

GameObject& BuildAreYouSureDialog(SceneContext& context) {
    // Slots of the title, the question ("Start this picture again?") and the two answers.
    return BuildConfirmation<AreYouSureDialog>(context, "AreYouSureDialog", {61, 146, 82, 83});
}

}  // namespace tinta
