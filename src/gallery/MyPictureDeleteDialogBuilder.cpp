/*
 * Builds the delete confirmation from shared dialog parts: a card root, two text labels, a close
 * button and a yes/no pair, with MyPictureDeleteDialog added last. The object names come from that
 * class, which recognises its buttons by them.
 */
#include "gallery/MyPictureDeleteDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "gallery/EntryLabel.h"
#include "gallery/MyPictureDeleteDialog.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {
constexpr Vec2 CardSize{4.6f, 3.7f};
}  // namespace

GameObject& BuildMyPictureDeleteDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, MyPictureDeleteDialog::ObjectName, CardSize);
    ShowEntry(MakeLabel(engine, &dialog,
                        {.name = "DeleteMyPictureTitle",
                         .position = Hud(0, 1.0f),
                         .size = 0.4f,
                         .layer = layers::DialogButtons,
                         .wrapWidth = 3.9f,
                         .box = {4.0f, 0.66f}}),
              context.xml, TextId::AreYouSure);
    // With boxes centred on their positions, the title spans y 0.67 to 1.33 and this question
    // -0.25 to 0.65, so they do not overlap.
    ShowEntry(MakeLabel(engine, &dialog,
                        {.name = "DeleteMyPictureQuestion",
                         .position = Hud(0, 0.2f),
                         .size = 0.32f,
                         .layer = layers::DialogButtons,
                         .wrapWidth = 3.9f,
                         .box = {4.1f, 0.9f}}),
              context.xml, TextId::DeleteMyPicture);
    MakeDialogCloseButton(engine, &dialog, MyPictureDeleteDialog::CloseButtonName, CardSize);
    MakeAnswerPair(engine, dialog,
                   {.yesName = MyPictureDeleteDialog::YesButtonName,
                    .noName = MyPictureDeleteDialog::NoButtonName,
                    .x = 1.08f,
                    .y = -1.0f});
    // The answers' labels have slots of the quit prompt; these take the same entries directly.
    ShowEntryOnButton(dialog, MyPictureDeleteDialog::YesButtonName, context.xml, TextId::Yes);
    ShowEntryOnButton(dialog, MyPictureDeleteDialog::NoButtonName, context.xml, TextId::No);
    // The component's library pointer is not set in this function; while it is null, a yes only
    // closes the card.
    AddTouchComponent<MyPictureDeleteDialog>(dialog, context);
    return dialog;
}

}  // namespace tinta
