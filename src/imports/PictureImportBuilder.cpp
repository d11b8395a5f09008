/*
 * Assembles the two import dialogs and the object that drives them. BuildDialog and
 * BuildPathPrompt each make a card, add its labels and buttons, and attach the dialog component
 * once the parts its slots point to exist. The buttons carry the name constants of the dialog
 * classes, by which those classes tell taps apart. BuildPictureImport then ties the preview, the
 * prompt and the flow together with plain pointers.
 */
#include "imports/PictureImportBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "gallery/EntryLabel.h"
#include "imports/ImportPreviewDialog.h"
#include "imports/PathPromptDialog.h"
#include "imports/PictureImportFlow.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// The heights below give the rows their own bands around the card's middle: the preview covers
// 1.35 ± 2, so -0.65 to 3.35, and the title's box, 3.7 ± 0.35, begins right where it ends.
constexpr Vec2 CardSize{5.2f, 8.4f};
constexpr float PreviewEdge = 4.0f;  // world units of the line art shown
constexpr float PreviewY = 1.35f;
// The pills sit at x ±1.2 and are 2.2 wide, so 0.2 stays free between them; a wider SourceSize
// needs a wider spacing in BuildDialog.
constexpr float SourceY = -1.15f;  // the drawing and photo pills
constexpr Vec2 SourceSize{2.2f, 0.72f};
constexpr float ThicknessLabelY = -1.95f;
constexpr float SliderY = -2.55f;
// With four stops the knob moves in steps of 3.4 / 3, about 1.13 units.
constexpr float SliderStopsWidth = 3.4f;  // world units from the thinnest stop to the thickest
// The answers are 0.8 high and reach up to -3.05, while the slider's touch band ends at -2.55 -
// 0.4 = -2.95, so the two do not overlap.
constexpr float AnswersY = -3.45f;

// The pill is not returned, which is why BuildDialog looks its two source pills up by name to fill
// the slots.
void LabelPill(Engine& engine, GameObject& dialog, xmlParser* xml, const PillDesc& desc, TextId id) {
    ShowEntry(MakePill(engine, &dialog, desc).label, xml, id);
}

GameObject& BuildDialog(SceneContext& context, ImportPreviewDialog*& component) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, ImportPreviewDialog::ObjectName, CardSize);
    ShowEntry(MakeLabel(engine, &dialog,
                        {.name = "ImportTitle",
                         .position = Hud(0, 3.7f),
                         .size = 0.4f,
                         .layer = layers::DialogButtons,
                         .box = {4.6f, 0.7f}}),
              context.xml, TextId::ImportTitle);
    GameObject& previewSprite = MakeSprite(engine, &dialog,
                                           {.name = "ImportPreview",
                                            .position = Hud(0, PreviewY),
                                            .size = {PreviewEdge, PreviewEdge},
                                            .layer = layers::DialogButtons});
    LabelPill(engine, dialog, context.xml,
              {.name = ImportPreviewDialog::DrawingButtonName,
               .position = HudFront(-1.2f, SourceY),
               .size = SourceSize},
              TextId::SourceDrawing);
    LabelPill(engine, dialog, context.xml,
              {.name = ImportPreviewDialog::PhotoButtonName,
               .position = HudFront(1.2f, SourceY),
               .size = SourceSize},
              TextId::SourcePhoto);
    ShowEntry(MakeLabel(engine, &dialog,
                        {.name = "ImportThicknessLabel",
                         .position = Hud(0, ThicknessLabelY),
                         .size = 0.3f,
                         .layer = layers::DialogButtons,
                         .box = {4.6f, 0.5f}}),
              context.xml, TextId::LineThickness);
    // The line is drawn 3.8 wide, 0.2 past the outer stop on either side, and its collider is 4.2
    // by 0.8. A press a little beyond an end thus still lands on the slider and is clamped to the
    // end stop.
    GameObject& track = MakeRect(engine, &dialog,
                                 {.name = ImportPreviewDialog::SliderName,
                                  .tint = theme::Lilac,
                                  .position = HudFront(0, SliderY),
                                  .size = {SliderStopsWidth + 0.4f, 0.16f},
                                  .layer = layers::DialogButtons});
    // The whole band around the line takes the finger, not only the thin line.
    track.AddComponent<BoxCollider>(Vec3{}, Vec3{SliderStopsWidth + 0.8f, 0.8f, 0.01f});
    // The x given here is provisional: SetThicknessStep moves the knob to its stop when the dialog
    // is shown and keeps only the y and z.
    GameObject& knob = MakeSprite(engine, &dialog,
                                  {.name = "ImportThicknessKnob",
                                   .texture = "UI/button_round",
                                   .position = HudFront(0, SliderY),
                                   .size = {0.55f, 0.55f},
                                   .layer = layers::DialogButtons,
                                   .order = 2});
    MakeDialogCloseButton(engine, &dialog, ImportPreviewDialog::CloseButtonName, CardSize);
    MakeAnswerPair(engine, dialog,
                   {.yesName = ImportPreviewDialog::YesButtonName,
                    .noName = ImportPreviewDialog::NoButtonName,
                    .x = 1.2f,
                    .y = AnswersY,
                    .size = {2.2f, 0.8f}});
    ShowEntryOnButton(dialog, ImportPreviewDialog::YesButtonName, context.xml, TextId::ColourIt);
    ShowEntryOnButton(dialog, ImportPreviewDialog::NoButtonName, context.xml, TextId::Cancel);

    auto& preview = AddTouchComponent<ImportPreviewDialog>(dialog, context);
    preview.preview = previewSprite.GetComponent<SpriteRenderer>();
    preview.knob = &knob;
    preview.drawingButton = dialog.FindDescendant(ImportPreviewDialog::DrawingButtonName);
    preview.photoButton = dialog.FindDescendant(ImportPreviewDialog::PhotoButtonName);
    // The slot wants a world x, so the first stop goes through Hud. It lies 1.7 left of the
    // middle, which puts the default step 1 at about -1.7 + 1.13 = -0.57.
    preview.sliderLeft = Hud(-SliderStopsWidth / 2, 0).x;
    preview.sliderWidth = SliderStopsWidth;
    component = &preview;
    return dialog;
}

constexpr Vec2 PromptCardSize{4.8f, 3.9f};

PathPromptDialog& BuildPathPrompt(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, PathPromptDialog::ObjectName, PromptCardSize);
    ShowEntry(MakeLabel(engine, &dialog,
                        {.name = "ImportPathTitle",
                         .position = Hud(0, 1.05f),
                         .size = 0.32f,
                         .layer = layers::DialogButtons,
                         .wrapWidth = 4.1f,
                         .box = {4.3f, 0.9f}}),
              context.xml, TextId::ImportPathPrompt);
    // The field and its text share one position; the text has order 3 to the field's 1, and its
    // box of 4.0 by 0.55 stays inside the 4.2 by 0.7 field.
    MakeRect(engine, &dialog,
             {.name = "ImportPathField",
              .position = Hud(0, 0.05f),
              .size = {4.2f, 0.7f},
              .layer = layers::DialogButtons,
              .order = 1});
    TextMesh& field = MakeLabel(engine, &dialog,
                                {.name = "ImportPathText",
                                 .position = Hud(0, 0.05f),
                                 .size = 0.26f,
                                 .layer = layers::DialogButtons,
                                 .order = 3,
                                 .box = {4.0f, 0.55f}});
    MakeDialogCloseButton(engine, &dialog, PathPromptDialog::CloseButtonName, PromptCardSize);
    MakeAnswerPair(engine, dialog,
                   {.yesName = PathPromptDialog::YesButtonName,
                    .noName = PathPromptDialog::NoButtonName,
                    .x = 1.15f,
                    .y = -1.1f});
    // This button shows the PromoInstalled entry, so a change to that text shows here too.
    ShowEntryOnButton(dialog, PathPromptDialog::YesButtonName, context.xml, TextId::PromoInstalled);
    ShowEntryOnButton(dialog, PathPromptDialog::NoButtonName, context.xml, TextId::Cancel);
    auto& prompt = AddTouchComponent<PathPromptDialog>(dialog, context);
    prompt.field = &field;
    return prompt;
}

}  // namespace

PictureImportFlow& BuildPictureImport(SceneContext& context) {
    ImportPreviewDialog* preview = nullptr;
    BuildDialog(context, preview);
    PathPromptDialog& prompt = BuildPathPrompt(context);
    // Created without a parent rather than under a dialog, so hiding a dialog does not stop the
    // flow's Update.
    GameObject& object = context.engine.Scenes().CreateObject(PictureImportFlow::ObjectName, nullptr);
    auto& flow = object.AddComponent<PictureImportFlow>();
    flow.screenControl = context.screensControl;
    flow.preview = preview;
    // The link runs both ways: ChoosePicture opens the prompt, and the prompt hands the typed path
    // back to the flow's Open.
    flow.prompt = &prompt;
    prompt.flow = &flow;
    // The preview needs the parser for its toast when saving fails; the prompt shows no toast
    // itself and has no such slot.
    flow.xml = preview->xml = context.xml;
    return flow;
}

}  // namespace tinta
