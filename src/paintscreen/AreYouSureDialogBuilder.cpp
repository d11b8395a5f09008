#include "paintscreen/AreYouSureDialogBuilder.h"

#include "paintscreen/AreYouSureDialog.h"
#include "paintscreen/ConfirmationCard.h"

namespace tinta {

namespace {
constexpr ConfirmationSlots Slots{
    .title = 61, .question = 146, .yes = 82, .no = 83};  // the question: "Start this picture again?"
}  // namespace

GameObject& BuildAreYouSureDialog(SceneContext& context) {
    return BuildConfirmation<AreYouSureDialog>(context, "AreYouSureDialog", Slots);
}

}  // namespace tinta
