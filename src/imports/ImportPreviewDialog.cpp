/*
 * Holds the grey source picture and derives its line art anew when the source kind or the
 * thickness changes. Show fills the state and makes the first extraction; the pills go through
 * SetSource and the slider through Update and SetThicknessStep, which call Extract to refill the
 * preview's texture. Keep stores the current line art and opens it for painting, while Closed
 * drops the pictures and the texture.
 */
#include "imports/ImportPreviewDialog.h"

#include <algorithm>
#include <cmath>

#include "core/PicturePlane.h"
#include "core/ScreensControl.h"
#include "core/ui/Theme.h"
#include "imports/ImportToasts.h"
#include "imports/OwnPictureStore.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr int DefaultThicknessStep = 1;        // a little thicker than found: scans lose some ink
constexpr Color UnchosenTint{1, 1, 1, 0.45f};  // the source not chosen fades

void Highlight(GameObject* pill, bool chosen) {
    // The loop condition also covers a null pill, so an unset button slot is skipped. Children not
    // named PillPart keep their colour.
    for (int i = 0; pill && i < pill->ChildCount(); ++i)
        if (GameObject* part = pill->GetChild(i); part->Name() == "PillPart")
            if (auto* sprite = part->GetComponent<SpriteRenderer>())
                sprite->tint = chosen ? theme::White : UnchosenTint;
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog()
    : CardPrompt({CloseButtonName, NoButtonName, YesButtonName}, [this] { Keep(); }) {
    AddButton(DrawingButtonName, NameTest::Exact,
              [this](const std::string&) { SetSource(LineArtSource::Drawing); });
    AddButton(PhotoButtonName, NameTest::Exact,
              [this](const std::string&) { SetSource(LineArtSource::Photo); });
    // A tap on the slider moves the knob there; Update follows a drag.
    AddButton(SliderName, NameTest::Exact, [](const std::string&) {});
}

bool ImportPreviewDialog::Shown() const {
    return Object().ActiveSelf();
}

int ImportPreviewDialog::ThicknessStep() const {
    // The stop is derived from the stored thickness: with 4 stops, step 1 is kept as 1/3, and 1/3
    // * 3 rounds back to 1.
    return static_cast<int>(std::lround(settings.thickness * (ThicknessSteps - 1)));
}

void ImportPreviewDialog::Show(GreyImage source, LineArtSource kind) {
    picture = std::move(source);
    settings = {.source = kind, .thickness = static_cast<float>(DefaultThicknessStep) / (ThicknessSteps - 1)};
    CardPrompt::Show();
    Highlight(drawingButton, settings.source == LineArtSource::Drawing);
    Highlight(photoButton, settings.source == LineArtSource::Photo);
    // While lineArt is still empty this only places the knob and sets the thickness; the Extract
    // below then does the work once.
    SetThicknessStep(DefaultThicknessStep);
    Extract();
}

void ImportPreviewDialog::SetSource(LineArtSource source) {
    Highlight(drawingButton, source == LineArtSource::Drawing);
    Highlight(photoButton, source == LineArtSource::Photo);
    if (settings.source == source) return;
    settings.source = source;
    Extract();
}

void ImportPreviewDialog::SetThicknessStep(int step) {
    step = std::clamp(step, 0, ThicknessSteps - 1);
    if (knob) {
        const Vec3 at = knob->WorldPosition();
        knob->SetWorldPosition({sliderLeft + sliderWidth * step / (ThicknessSteps - 1), at.y, at.z});
    }
    // A drag calls this every frame, so an unchanged stop returns here, after the knob is placed,
    // and spares a new extraction.
    if (step == ThicknessStep() && !lineArt.pixels.empty()) return;
    settings.thickness = static_cast<float>(step) / (ThicknessSteps - 1);
    if (!picture.pixels.empty() && !lineArt.pixels.empty()) Extract();
}

void ImportPreviewDialog::Update() {
    TouchButtonComponent::Update();
    Input& input = GetInput();
    if (!IsActiveAndEnabled() || rez2dKamera != SliderName || !HudCamera) return;
    // The frame of the release still counts, so the knob ends where the finger left it.
    if (!input.GetMouseButton(0) && !input.GetMouseButtonUp(0)) return;
    const Vec3 world = HudCamera->ScreenToWorldPoint(ToVec3(input.MousePosition()));
    const float along = sliderWidth > 0 ? (world.x - sliderLeft) / sliderWidth : 0;
    // Rounds to the nearest stop: at 0.6 of the width, 0.6 * 3 = 1.8 gives step 2. Points beyond
    // the ends are clamped by SetThicknessStep.
    SetThicknessStep(static_cast<int>(std::lround(along * (ThicknessSteps - 1))));
}

void ImportPreviewDialog::Extract() {
    lineArt = ExtractLineArt(picture, settings);
    // The texture is made anew only when the size changes; otherwise its bytes are overwritten in
    // place.
    if (!shown || shown->Width() != lineArt.width || shown->Height() != lineArt.height)
        shown = std::make_shared<Texture>(lineArt.width, lineArt.height);
    std::span<uint8_t> bytes = shown->Bytes();
    for (size_t i = 0; i < lineArt.pixels.size(); ++i) {
        bytes[4 * i] = bytes[4 * i + 1] = bytes[4 * i + 2] = lineArt.pixels[i];
        bytes[4 * i + 3] = 255;
    }
    shown->Apply();
    if (preview) preview->texture = shown;
}

void ImportPreviewDialog::Keep() {
    Engine& engine = GetEngine();
    // Stored before BackAction, because Closed empties lineArt.
    const int picture = StoreOwnPicture(engine.Data(), engine.Prefs(), lineArt);
    if (picture < 0) {
        // The dialog stays, so nothing the user chose is lost.
        ShowImportToast(xml, TextId::ImportSaveFailed);
        return;
    }
    BackAction();
    ScreensControl::textureNum = picture;
    ScreensControl::fromProgressDialog = false;
    if (!screenControl) return;
    screenControl->EnableScreen(screens::Paint);
    if (PicturePlane* painter = screenControl->paintControl) painter->SetUpPaintPlane("library");
}

void ImportPreviewDialog::Closed() {
    picture = {};
    lineArt = {};
    shown.reset();
    if (preview) preview->texture = nullptr;
}

}  // namespace tinta
