#include "finishing/PhotoFiltersScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/KonstanteZaMenjanje.h"
#include "core/PicturePlane.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "finishing/StoredImage.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// The strip is laid out around this world x; buttons further than ScrollMargin from it scroll in.
constexpr float StripCentreX = 100;
constexpr float ScrollMargin = 1.5f;

// Parts of a filter button, the children of its child 0.
constexpr int FramePart = 0;
constexpr int OverlayPart = 1;
constexpr int PicturePart = 2;

SpriteRenderer* SpriteOf(GameObject* object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

// Without a texture a sprite would draw a plain rectangle; an overlay without one draws nothing.
void ShowOverlay(SpriteRenderer& sprite, std::shared_ptr<const Texture> texture) {
    sprite.texture = std::move(texture);
    sprite.SetEnabled(sprite.texture != nullptr);
}

}  // namespace

PhotoFiltersScreen::PhotoFiltersScreen()
    : TouchButtonComponent({.clickSound = ClickSound::EveryClick, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(MusicAuthorButtonName, NameTest::Exact,
              [this](const std::string&) { OpenLink(KonstanteZaMenjanje::aboutAppLinkDoAutora); });
    AddButton(LicenceName, NameTest::Exact,
              [this](const std::string&) { OpenLink(KonstanteZaMenjanje::aboutAppLinkDoLicence); });
    AddButton(ShareButtonName, NameTest::Exact, [this](const std::string&) {
        // A second tap while the work is being written would save it twice.
        if (!IsRoutineRunning("ContinueToShareScreen"))
            StartRoutine("ContinueToShareScreen", ContinueToShareScreen());
    });
    AddButton("Filter", NameTest::Contains, [this](const std::string& name) {
        const char* digits = name.data() + std::min<size_t>(6, name.size());
        int index = -1;
        const auto [end, error] = std::from_chars(digits, name.data() + name.size(), index);
        if (error == std::errc() && end == name.data() + name.size() && index >= 0) ClickOnFilter(index);
    });
}

// Activation

void PhotoFiltersScreen::OnEnable() {
    TouchButtonComponent::OnEnable();
    previewsAwaited = true;
    SizeComposition(CompositionEdge);
    LoadColored();
    LoadOutline();
    FitCorners();
    ComposeThisFrame();
}

void PhotoFiltersScreen::OnScreenResize() {
    FitCorners();
}

void PhotoFiltersScreen::FitCorners() {
    if (HudCamera)
        pomeraj =
            FitCornersAndPin(*HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno},
                             settingsButton, homeButton)
                .step;
}

// The 4 MB composition exists only while the screen is shown, not all the time a picture is painted.
void PhotoFiltersScreen::OnDisable() {
    TouchButtonComponent::OnDisable();
    SizeComposition(1);
}

void PhotoFiltersScreen::SizeComposition(int edge) {
    if (!myRenderTexture || myRenderTexture->Width() == edge) return;
    myRenderTexture->Reinitialize(edge, edge);
    std::fill(myRenderTexture->Bytes().begin(), myRenderTexture->Bytes().end(), uint8_t{255});
    myRenderTexture->Apply();
}

void PhotoFiltersScreen::LoadColored() {
    // The colouring on the plane, not the progress file: a write that failed leaves that one stale.
    // A copy, so the paint screen's next fills do not reach a work being shown here.
    std::shared_ptr<Texture> colored;
    if (std::shared_ptr<const Texture> shown = paintControl ? paintControl->Colouring() : nullptr)
        colored = std::make_shared<Texture>(*shown);
    const DataFolder& data = GetEngine().Data();
    if (!colored) colored = ReadStoredImage(data, stored::ProgressPath(data, ScreensControl::textureNum));
    if (!colored) return;
    if (SpriteRenderer* sprite = SpriteOf(spriteColored)) sprite->texture = colored;
    if (!filterHolder) return;
    for (int i = 0; i < filterHolder->ChildCount(); ++i)
        if (SpriteRenderer* preview = PreviewPart(i, PicturePart)) preview->texture = colored;
}

void PhotoFiltersScreen::LoadOutline() {
    const DataFolder& data = GetEngine().Data();
    std::shared_ptr<Texture> lineArt =
        ReadStoredImage(data, stored::OriginalPath(data, ScreensControl::textureNum));
    if (!lineArt) return;
    if (SpriteRenderer* sprite = SpriteOf(spriteOutline)) sprite->texture = lineArt;
}

void PhotoFiltersScreen::LoadMask() {
    if (SpriteRenderer* sprite = SpriteOf(spriteMask))
        ShowOverlay(*sprite, Textures(GetEngine()).Get(stored::PhotoEffectsResource(0)));
    ComposeThisFrame();
}

// Filters and the strip

SpriteRenderer* PhotoFiltersScreen::PreviewPart(int filter, int part) const {
    if (!filterHolder || filter < 0 || filter >= filterHolder->ChildCount()) return nullptr;
    GameObject* looks = filterHolder->GetChild(filter)->GetChild(0);
    return looks ? SpriteOf(looks->GetChild(part)) : nullptr;
}

void PhotoFiltersScreen::ClickOnFilter(int index) {
    const int count = filterHolder ? filterHolder->ChildCount() : 0;
    for (int i = 0; i < count; ++i)
        if (SpriteRenderer* frame = PreviewPart(i, FramePart))
            frame->tint = i == index ? SelectedFrame : UnselectedFrame;
    selectedFilter = index;
    ShowChosenOverlay();
    if (spriteOutline) spriteOutline->SetActive(index == OutlineFilter);
    ComposeThisFrame();

    if (index >= count || dragged) return;
    const float x = filterHolder->GetChild(index)->WorldPosition().x;
    if (index >= 3 && index <= 13 && x > StripCentreX + ScrollMargin) {
        newPosition = static_cast<float>(2 - index) * FilterWidth;  // the third place from the left
        translateLeft = true;
    } else if (index >= 1 && index <= 11 && x < StripCentreX - ScrollMargin) {
        newPosition = static_cast<float>(1 - index) * FilterWidth;  // the second place
        translateLeft = true;
    }
}

// An overlay still being delivered shows once it has arrived (Update looks again).
void PhotoFiltersScreen::ShowChosenOverlay() {
    SpriteRenderer* overlay = SpriteOf(spriteMask);
    overlayAwaited = false;
    if (!overlay) return;
    std::shared_ptr<const Texture> texture;
    if (selectedFilter >= 1) {
        const std::string path = stored::PhotoEffectsResource(selectedFilter - 1);
        overlayAwaited = !GetEngine().Assets().Ready(path + ".png");
        if (!overlayAwaited) texture = Textures(GetEngine()).Get(path);
    }
    ShowOverlay(*overlay, std::move(texture));
    if (SpriteRenderer* preview = PreviewPart(selectedFilter, OverlayPart))
        overlay->blendMode = preview->blendMode;
}

void PhotoFiltersScreen::ShowArrivedPreviews() {
    previewsAwaited = false;
    for (int i = 1; filterHolder && i < filterHolder->ChildCount(); ++i) {
        SpriteRenderer* preview = PreviewPart(i, OverlayPart);
        if (!preview || preview->texture) continue;
        const std::string path = stored::PhotoEffectsPreviewResource(i - 1);
        if (!GetEngine().Assets().Ready(path + ".png")) {
            previewsAwaited = true;
            continue;
        }
        ShowOverlay(*preview, Textures(GetEngine()).Get(path));
    }
}

void PhotoFiltersScreen::Update() {
    TouchButtonComponent::Update();
    if (!IsActiveAndEnabled()) return;
    MoveStrip();
    if (previewsAwaited) ShowArrivedPreviews();
    if (overlayAwaited) {
        ShowChosenOverlay();
        if (!overlayAwaited) ComposeThisFrame();
    }
}

void PhotoFiltersScreen::MoveStrip() {
    if (!translateLeft || dragged || !Container) return;
    Vec3 position = Container->LocalPosition();
    const float step = StripSpeed * static_cast<float>(Time().deltaTime);
    const float distance = newPosition - position.x;
    position.x += std::clamp(distance, -step, step);
    Container->SetLocalPosition(position);
    if (std::abs(newPosition - position.x) <= StripArrival) translateLeft = false;
}

void PhotoFiltersScreen::StopAnim() {
    StartRoutine("SetDraggingEnabled", SetDraggingEnabled());
}

Routine PhotoFiltersScreen::SetDraggingEnabled() {
    co_await Seconds(0.2);
    translateLeft = false;
    dragged = false;
}

// Composition

void PhotoFiltersScreen::ComposeThisFrame() {
    StartRoutine("RefreshComposition", RefreshComposition());
}

// The composition camera draws only in frames whose composition changed, so a scrolling strip does not
// compose the 1024 × 1024 image again every frame; between changes the target keeps its pixels.
Routine PhotoFiltersScreen::RefreshComposition() {
    if (!compositionCamera) co_return;
    compositionCamera->SetEnabled(true);
    co_await EndOfFrame();
    compositionCamera->SetEnabled(false);
}

Routine PhotoFiltersScreen::ContinueToShareScreen() {
    // The work is written with the overlay the user chose, not without it while it is on its way.
    if (overlayAwaited) {
        while (overlayAwaited) co_await NextFrame();
        co_await NextFrame();
    }
    co_await EndOfFrame();
    std::vector<uint8_t> png;
    if (myRenderTexture) {
        Texture image(CompositionEdge, CompositionEdge, TextureFormat::Rgba32, false);
        const int width = std::min(CompositionEdge, myRenderTexture->Width());
        const int height = std::min(CompositionEdge, myRenderTexture->Height());
        const auto source = myRenderTexture->Bytes();
        const auto target = image.Bytes();
        for (int y = 0; y < height; ++y)
            std::copy_n(source.begin() + static_cast<ptrdiff_t>(y) * myRenderTexture->Width() * 4, width * 4,
                        target.begin() + static_cast<ptrdiff_t>(y) * CompositionEdge * 4);
        png = image.EncodeToPNG();
    }

    DataFolder& data = GetEngine().Data();
    const int picture = ScreensControl::textureNum;
    int work = 0;
    while (data.FileExists(stored::FinishedPath(data, picture, work))) ++work;
    GetEngine().Prefs().SetInt(keys::ImageNumForShare, work);
    if (ScreensControl::fromMyWorks) work = std::max(0, ScreensControl::textureNumFromMyWorks);
    // The finishing routine makes the folder; a missing one must not lose the work.
    const std::string folder = stored::FinishedFolder(data, picture);
    if (!data.FolderExists(folder)) data.CreateFolder(folder);
    if (png.empty() || !data.Write(stored::FinishedPath(data, picture, work), png))
        LogLine("The finished work could not be written: " + stored::FinishedPath(data, picture, work));

    co_await EndOfFrame();
    co_await Seconds(0.2);
    if (BlackScreen) BlackScreen->SetActive(true);
    if (screenControl) screenControl->EnableScreen(screens::Share);
}

// Leaving

void PhotoFiltersScreen::BackAction() {
    if (screenControl) screenControl->EnableScreen(screens::Paint);
    // The work was saved as the picture's progress on the way here; a "start over" chosen before
    // must not open the line art in its place.
    ScreensControl::fromProgressDialog = false;
    if (paintControl) paintControl->SetUpPaintPlane("library");
}

void PhotoFiltersScreen::OpenLink(std::string_view url) {
    if (auto* host = GetEngine().Service<HostPlatform>()) host->OpenUrl(std::string(url));
}

}  // namespace tinta
