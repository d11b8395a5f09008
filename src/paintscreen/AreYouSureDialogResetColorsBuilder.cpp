/*
 * Builds the clear-own-palette confirmation from the shared BuildConfirmation template, supplying
 * just the dialog class, the object's name and the slot numbers, so a change to the card's layout
 * belongs in the template.
 */
#include "paintscreen/AreYouSureDialogResetColorsBuilder.h"

#include "paintscreen/AreYouSureDialogResetColors.h"
#include "paintscreen/ConfirmationCard.h"

namespace tinta {

namespace {
constexpr ConfirmationSlots Slots{.title = 154,
                                  .question = 147,
                                  .yes = 201,
                                  .no = 202};  // the question: "Remove all colours from your palette?"
}  // namespace

GameObject& BuildAreYouSureDialogResetColors(SceneContext& context) {
    return BuildConfirmation<AreYouSureDialogResetColors>(context, "AreYouSureDialogResetColors", Slots);
}

}  // namespace tinta
