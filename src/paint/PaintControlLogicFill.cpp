// The region fill of a tap and the completion check that follows it.
#include <algorithm>
#include <cmath>

#include "core/PaintSession.h"
#include "core/StoredKeys.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintScreenHooks.h"
#include "paint/PaintStore.h"
#include "paint/PlaneView.h"
#include "paint/RegionFill.h"
#include "paint/WhitePixels.h"
#include "platform/Engine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// Turns a screen position into a texture pixel, fills the line art region around it and books the
// change. ClickOnPlaneFloodFill picks the pixel and colour, then AddPixelsAreaToList edits the
// texture's bytes and journals the fill; UploadFilled afterwards applies the edit to the texture.
// The undo step is counted later, in EndSeedFillCor, so hitTex, filledSinceUpload, pendingFills
// and canUndo carry state between these calls.
constexpr float RayLength = 50;  // world units

}  // namespace

Vec2 PaintControlLogic::RaycastFunctCameraCord(Vec3 screenPosition) const {
    if (!rtCamera) return {0, 0};
    const Ray ray = rtCamera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    const auto hit = GetEngine().GetPhysics().Raycast(ray, RayLength);
    return hit ? hit->textureCoord : Vec2{0, 0};
}

void PaintControlLogic::ClickOnPlaneFloodFill(Vec3 screenPosition) {
    hitTex = PlaneTexture();
    if (!hitTex) return;
    FitPlaneToLineArt();
    const Vec2 uv = RaycastFunctCameraCord(screenPosition);
    // u = 1 exactly lands one past the last column; it belongs to the last one.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * hitTex->Width())), 0, hitTex->Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * hitTex->Height())), 0, hitTex->Height() - 1);

    if (pipetaSeleceted) {
        ShowPipetteSample(screenPosition, 0.7f);
        return;
    }
    if (paintScreen) paintScreen->AddColorToRecent(fill_color, 0);
    const Color current = hitTex->GetPixel(x, y);
    // With patterns the tapped pixel may sit on a mark of the pattern: compare with the colour there.
    Color expected = ToColor(fill_color);
    // A shade of 255 leaves the colour as it is. Otherwise each channel is scaled: pure red under
    // shade 128 is expected as about 0.5 red.
    if (const uint8_t shade = PatternShade(PatternOf(ToColor(fill_color)), x, y); shade != 255)
        expected = {expected.r * shade / 255, expected.g * shade / 255, expected.b * shade / 255, expected.a};
    // Tapping a region that already has the chosen colour clears it to white. This returns before
    // the completion check, since clearing cannot finish a picture.
    if (CheckColors(current, expected)) {
        AddPixelsAreaToList(*hitTex, x, y, ToColor(whiteColor));
        EndSeedFill();
        return;
    }
    const Color fill = BucketMode
                           ? ToColor(fill_color)
                           : Color{ToFloat(blackColor.r), ToFloat(blackColor.g), ToFloat(blackColor.b), 0};
    AddPixelsAreaToList(*hitTex, x, y, fill);
    // Outside bucket mode the fill is shown but no undo step is counted here; its record waits in
    // pendingFills for the next counted step.
    if (BucketMode)
        EndSeedFill();
    else
        UploadFilled();
    CheckIfImageIsColored();
}

FillPattern PaintControlLogic::PatternOf(Color fill) {
    // Only the key's presence counts, not its value.
    if (!GetEngine().Prefs().HasKey(keys::PatternFills)) return FillPattern::None;
    return PatternForColour(fill);
}

bool PaintControlLogic::CheckColors(Color c1, Color c2) {
    auto same = [](float a, float b) {
        // Channels are cut to hundredths and may differ by one: 200 and 203 of 255 give 0.78 and
        // 0.79 and match, while 209 gives 0.81 and does not. Alpha is ignored.
        return std::abs(std::floor(100 * a) / 100 - std::floor(100 * b) / 100) < 0.02f;
    };
    return same(c1.r, c2.r) && same(c1.g, c2.g) && same(c1.b, c2.b);
}

void PaintControlLogic::AddPixelsAreaToList(Texture& texture, int x, int y, Color fill) {
    canUndo = true;
    if (BucketMode && session) session->PlaySound(1);
    if (!originalColors) return;  // no line art yet: nothing bounds a region
    const FillShading shading = BucketMode || eraseMode ? FillShading::Multiply : FillShading::ShadingOnly;
    // White (the eraser and the clearing tap) is a grey: it never takes a pattern.
    const FillPattern pattern = shading == FillShading::Multiply ? PatternOf(fill) : FillPattern::None;
    // A result of 0 leaves the journal and the redo steps untouched.
    if (FillRegion(*originalColors, texture.Bytes(), x, y, fill, shading, pattern) == 0) return;
    // Recorded before the frame that shows the fill ends, so a kill from here on keeps it.
    const JournalRecord record{.kind = JournalStep::Fill,
                               .shading = static_cast<uint8_t>(shading),
                               .pattern = static_cast<uint8_t>(pattern),
                               .x = static_cast<uint16_t>(x),
                               .y = static_cast<uint16_t>(y),
                               .colour = ToColor32(fill)};
    Record(record);
    pendingFills.push_back(record);
    // A new fill starts another branch, so the undone steps no longer follow from what is on the
    // plane.
    redoSteps.clear();
    if (const auto bounds = TappedRegionBounds(*originalColors, x, y)) {
        // Fills made before one upload are merged into a rectangle enclosing them all: x from 10
        // to 20 and from 15 to 40 becomes 10 to 40.
        PixelRect all = *bounds;
        if (filledSinceUpload) {
            all.x0 = std::min(all.x0, filledSinceUpload->x0);
            all.y0 = std::min(all.y0, filledSinceUpload->y0);
            all.x1 = std::max(all.x1, filledSinceUpload->x1);
            all.y1 = std::max(all.y1, filledSinceUpload->y1);
        }
        filledSinceUpload = all;
    }
}

void PaintControlLogic::UploadFilled() {
    if (!hitTex) return;
    if (filledSinceUpload)
        hitTex->Apply(*filledSinceUpload);
    else
        hitTex->Apply();
    filledSinceUpload.reset();
}

void PaintControlLogic::EndSeedFill() {
    UploadFilled();
    StartRoutine("EndSeedFillCor", EndSeedFillCor());
}

Routine PaintControlLogic::EndSeedFillCor() {
    co_await FixedUpdate();
    if (canUndo) {
        // Cleared first, so fills made before this routine resumes share one step.
        canUndo = false;
        ++korak;
        // Also drops fills of steps beyond the new one: with korak at 1 and entries up to 3, korak
        // becomes 2 and entry 3 goes.
        stepFills.resize(static_cast<size_t>(korak) + 1);
        stepFills[static_cast<size_t>(korak)] = std::move(pendingFills);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pendingFills.clear();
        StartRoutine("AddToUndoF", AddToUndoF());
    }
}

void PaintControlLogic::SetColor(Color32 color) {
    fill_color = color;
    eraseMode = false;
}

void PaintControlLogic::bucketFunction() {
    BucketMode = true;
    eraseMode = false;
}

void PaintControlLogic::eraseFunction() {
    eraseMode = true;
    BucketMode = false;
    fill_color = whiteColor;
}

// Completion

bool PaintControlLogic::CountWhitePixels() {
    indexPixels = 0;
    hitTex = PlaneTexture();
    // Without a texture the picture never counts as complete.
    if (!hitTex) return false;
    indexPixels = CountNearWhitePixels(hitTex->Bytes(), hitTex->BytesPerPixel(), MaxWhitePixelsLeft);
    return indexPixels <= MaxWhitePixelsLeft;
}

void PaintControlLogic::CheckIfImageIsColored() {
    Preferences& prefs = GetEngine().Prefs();
    const int picture = Picture();
    // The finish key lets completion run once; later fills on a finished picture only mark it as
    // being coloured.
    if (!CountWhitePixels() || prefs.HasKey(stored::CheckFinishKey(picture))) {
        prefs.SetString(stored::BeingColouredKey(picture), keys::Marker);
        return;
    }
    // The view returns to the whole, centred picture before the paint screen is told.
    if (rtCamera) rtCamera->orthographicSize = WholePictureZoom;
    if (plane) plane->SetLocalPosition({0, 0, 0});
    prefs.SetString(stored::CheckFinishKey(picture), keys::Marker);
    prefs.DeleteKey(stored::BeingColouredKey(picture));
    if (paintScreen) paintScreen->PictureCompleted();
}

}  // namespace tinta
