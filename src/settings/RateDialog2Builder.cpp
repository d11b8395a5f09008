/*
 * Assembles the rating prompt: a card root, the text label, the close button and the Yes/No pair,
 * then the RateDialog2 component that drives them. The component gets its label, camera and text
 * table here by pointer and skips whichever of them is null.
 */
#include "settings/RateDialog2Builder.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"
#include "settings/RateDialog2.h"

namespace tinta {

namespace {

constexpr int YesSlot = 88;
constexpr int NoSlot = 89;
// The text box is 4.0 wide, which leaves 0.3 of the card free on either side. The close button is
// placed from the same size.
constexpr Vec2 CardSize{4.6f, 4.4f};

}  // namespace

GameObject& BuildRateDialog2(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "RateDialog2", CardSize);
    // Not a text slot: the dialog fills in the app's name each time it opens.
    TextMesh& rateText = MakeLabel(engine, &dialog,
                                   {.name = "RateText",
                                    .position = Hud(0, 0.45f),
                                    .size = 0.31f,
                                    .layer = layers::DialogButtons,
                                    .wrapWidth = 3.8f,
                                    .box = {4.0f, 2.5f}});  // above the answers
    MakeDialogCloseButton(engine, &dialog, buttons::Close, CardSize);
    MakeAnswerPair(engine, dialog,
                   {.x = 1.08f, .y = -1.3f, .xml = context.xml, .yesSlot = YesSlot, .noSlot = NoSlot});
    auto& component = AddTouchComponent<RateDialog2>(dialog, context);
    component.rateText = &rateText;
    // Looked up once by object name, so renaming that object would leave the camera on behind the
    // prompt.
    component.mainCam = FindInScene(engine, "mainCam");
    component.xmlParser_ = context.xml;
    return dialog;
}

}  // namespace tinta
