#include "paintscreen/AreYouSureDialogResetColorsBuilder.h"

#include "paintscreen/AreYouSureDialogResetColors.h"
#include "paintscreen/ConfirmationCard.h"

namespace tinta {

GameObject& BuildAreYouSureDialogResetColors(SceneContext& context) {
    // Slots of the title, the question ("Remove all colours from your palette?") and the two answers.
    return BuildConfirmation<AreYouSureDialogResetColors>(context, "AreYouSureDialogResetColors",
                                                          {154, 147, 201, 202});
}

}  // namespace tinta
