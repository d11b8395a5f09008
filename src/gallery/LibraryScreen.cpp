/*
 * Runs the picture grid: it loads the thumbnails, places the boxes in two columns, tells a tap
 * from a scroll, and opens the tapped picture. Each enable restores the scroll offset and
 * refreshes the thumbnails, while the grid itself is laid out by Start and again on return from
 * the background. A tap on a box reaches StartPaintBox, which either opens the picture through
 * OpenPicture or raises a dialog whose answer arrives at ContinueProgress or StartOver. The scroll
 * offset and the chosen picture number are kept in statics of other classes, so they outlast a
 * visit to this screen.
 */
#include "gallery/LibraryScreen.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/PicturePlane.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "gallery/BoxNames.h"
#include "gallery/GalleryNames.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/Thumbnail.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// Child positions inside a box made by MakePictureBox. The parts are found by index, so a change
// to the order of a box's children must be matched here.
constexpr int ThumbnailChild = 2;
constexpr int CrossPromoLabelChild = 0;
// Number of letters before the index in a box name: "PaintsBoxes7" has its number at position 11.
// These must change with the names.
constexpr size_t PictureBoxPrefix = 11;  // "PaintsBoxes"
constexpr size_t CrossPromoPrefix = 13;  // "CrossPromoBox"
constexpr int NativeAdBoxes = 6;         // the advert slots between the pictures and the promoted apps

int PromoLabel(bool installed) {
    return static_cast<int>(installed ? TextId::PromoInstalled : TextId::PromoNotInstalled);
}

}  // namespace

LibraryScreen::LibraryScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::IfNoDialog,
                            .ignoreTouchesInDialog = true,
                            .maxTravelSquared = 0.01f}) {
    AddButton(gallerynames::PictureBox, NameTest::Contains,
              [this](const std::string& name) { StartPaintBox(name); });
    AddButton("CrossPromoBox", NameTest::Contains,
              [this](const std::string& name) { CrossPromoClick(name); });
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) {
        if (dialogCon) dialogCon->EnableDialog(dialogs::Quit);
    });
    AddButton(buttons::Settings, NameTest::Exact, [this](const std::string&) {
        if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
    });
    AddButton(gallerynames::LibraryTab, NameTest::Exact, [this](const std::string&) {
        SetActiveButton(0);
        if (screenControl) screenControl->EnableScreen(screens::Library);
    });
    AddButton(gallerynames::MyWorksTab, NameTest::Exact, [this](const std::string&) {
        SetActiveButton(1);
        if (screenControl) screenControl->EnableScreen(screens::MyWorks);
    });
    // The parts of an advert slot; no advert is ever shown, so the delayed call has nothing to do.
    for (const char* part : {"ctaButton", "bigImageButton", "adIconButton", "TitleText", "DescriptionText"})
        AddButton(part, NameTest::Exact,
                  [this](const std::string&) { Invoke("ClickOnNativePoz1", 1, [] {}); });
}

// Lifecycle

void LibraryScreen::OnEnable() {
    TouchButtonComponent::OnEnable();
    // Opening a picture sets this flag. My works can do that while the library is inactive, when
    // no OnDisable follows to clear it, so it is cleared here as well; left set, it would make
    // ClickAllowed refuse.
    loadImage = false;
    SetActiveButton(0);
    GameObject* bridge = Find(Communication::ObjectName);
    com = bridge ? bridge->GetComponent<Communication>() : nullptr;
    RestoreScroll(Communication::verScrollPoz);
    FitCorners();
    SetUpTextures();
}

void LibraryScreen::OnScreenResize() {
    FitCorners();
}

void LibraryScreen::FitCorners() {
    if (HudCamera)
        FitCornersAndPin(*HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno},
                         settingsButton);
}

void LibraryScreen::Start() {
    // Until this is set, OnApplicationPause leaves the grid alone.
    pauza = true;
    SetUpPaintBoxes();
}

void LibraryScreen::OnDisable() {
    TouchButtonComponent::OnDisable();
    loadImage = false;
    if (sliderHolder) Communication::verScrollPoz = sliderHolder->LocalPosition().y;
}

void LibraryScreen::OnApplicationPause(bool paused) {
    if (paused || !pauza) return;
    ProveriInstalirane();
    SetUpPaintBoxes();
}

void LibraryScreen::RestoreScroll(float y) {
    if (rectScroll) {
        // Through the list, so that its own offset and the content agree and the next drag starts here.
        const float range = rectScroll->ScrollRange();
        // Position 1 is the top and 0 the bottom: an offset of 2 in a range of 8 gives 1 - 2 / 8 =
        // 0.75. Content that does not overflow has no range, and the test avoids dividing by zero.
        rectScroll->SetNormalizedPosition(range > 0 ? 1 - y / range : 1);
    } else if (sliderHolder) {
        sliderHolder->SetLocalPosition({0, y, 0});
    }
}

// Input

void LibraryScreen::Update() {
    Input& input = GetInput();
    if (input.GetMouseButtonDown(0) && HudCamera) {
        const Vec3 world = HudCamera->ScreenToWorldPoint(ToVec3(input.MousePosition()));
        // The guard must know of the press before the base class runs, since that can ask
        // ClickAllowed, which consults the guard.
        tapGuard.OnPress(rectScroll, {world.x, world.y});
    }
    TouchButtonComponent::Update();
    // Checked again because a click handled in the base update may have switched to another
    // screen.
    if (IsActiveAndEnabled() && input.GetMouseButton(0))
        tapGuard.WhileHeld(rectScroll, [this] { ButtonAnim(pom, true); });
}

bool LibraryScreen::ClickAllowed() const {
    return !loadImage && tapGuard.AllowsClick(rectScroll);
}

bool LibraryScreen::V3Equal(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // Compares the squared distance, so points count as equal when less than 0.1 apart: 0.09 gives
    // 0.0081 and passes, 0.12 gives 0.0144 and fails.
    return d.x * d.x + d.y * d.y + d.z * d.z < 0.01f;
}

void LibraryScreen::BackAction() {
    if (dialogCon) dialogCon->EnableDialog(dialogs::Quit);
}

void LibraryScreen::SetActiveButton(int arg) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i] && buttons[i]->ChildCount() > 1) buttons[i]->GetChild(1)->SetActive(i == arg);
}

// Thumbnails

void LibraryScreen::SetThumbnail(int picture, std::shared_ptr<Texture> texture) {
    // The picture number must be a valid index, as it is in the loop of SetUpTextures. A box
    // without a mesh drops the texture.
    GameObject* box = boxElement[picture];
    GameObject* thumbnail = box ? box->GetChild(ThumbnailChild) : nullptr;
    if (auto* mesh = thumbnail ? thumbnail->GetComponent<MeshRenderer>() : nullptr)
        mesh->material.mainTexture = std::move(texture);
}

void LibraryScreen::SetUpTextures() {
    Engine& engine = GetEngine();
    // Keeps the entries already loaded, so later enables reuse them.
    packaged.resize(boxElement.size());
    for (int n = 0; n < static_cast<int>(boxElement.size()); ++n) {
        std::shared_ptr<Texture> progress;
        const std::string path = stored::ProgressPath(engine.Data(), n);
        // Saved progress counts here only if the key, the file and a readable image are all there;
        // if one is missing, progress stays null.
        if (engine.Prefs().HasKey(stored::ProgressKey(n)) && engine.Data().FileExists(path))
            if (auto bytes = engine.Data().Read(path)) progress = LoadThumbnail(*bytes);
        if (progress) {
            SetThumbnail(n, std::move(progress));
            continue;
        }
        // A damaged progress file falls back to the packaged thumbnail, like a missing one.
        if (!packaged[n])
            if (auto resource = engine.Assets().LoadTexture(stored::LibraryImagesResource(n)))
                packaged[n] = ReduceTexture(*resource);
        SetThumbnail(n, packaged[n]);
    }
    Textures(engine).ReleaseUnused();
}

// Grid

void LibraryScreen::SetUpPaintBoxes() {
    // Works on a copy, so promoted boxes can join the layout without becoming pictures: the
    // indices of boxElement must stay picture numbers.
    std::vector<GameObject*> list(boxElement.begin(), boxElement.end());
    SetUpCrossPromoBoxes(list);
    startXPoz1 = GridLeftX;
    startXPoz2 = GridRightX;
    startYPoz = GridFirstRowY;
    offsetY = 0;
    for (GameObject* box : nativeAdInstallBox)
        if (box) box->SetActive(false);
    for (GameObject* box : nativeAdContentBox)
        if (box) box->SetActive(false);
    for (size_t k = 0; k < list.size(); ++k) {
        // Even places go left and odd ones right, and the row moves down only after a right one:
        // place 5 is the right box of the third row, with offsetY at 2 * GridRowStep.
        const bool left = k % 2 == 0;
        if (list[k])
            list[k]->SetLocalPosition({left ? startXPoz1 : startXPoz2, startYPoz - offsetY, GridBoxZ});
        if (!left) offsetY += GridRowStep;
    }
    StartRoutine("SliderSize", SliderSize());
    // Must follow the loop, since it permutes the positions just assigned.
    SortBoxElements();
}

void LibraryScreen::SortBoxElements() {
    const int count = std::min<int>(Communication::numOfImages, static_cast<int>(boxElement.size()));
    // All positions are copied before any box moves, as the moves would otherwise read places
    // already changed. With order {2, 0, 1}, box 0 takes the place of box 2, box 1 that of box 0
    // and box 2 that of box 1. An entry out of range leaves its box where it is. A second run
    // without a fresh layout would permute the boxes again.
    boxPosition.assign(count, Vec3{});
    for (int i = 0; i < count; ++i)
        if (boxElement[i]) boxPosition[i] = boxElement[i]->LocalPosition();
    const auto& order = KonstanteZaMenjanje::imagesArrangeArray;
    for (int i = 0; i < count && i < static_cast<int>(order.size()); ++i)
        if (boxElement[i] && order[i] >= 0 && order[i] < count)
            boxElement[i]->SetLocalPosition(boxPosition[order[i]]);
}

Routine LibraryScreen::SliderSize() {
    co_await Seconds(0.1);
    const int promoted = static_cast<int>(KonstanteZaMenjanje::crossPromoAppsBundles.size());
    // With 20 pictures and no promoted apps this gives 115 * (20 + 0 + 1) = 2415 canvas units,
    // which canvasUnit turns into the world units of the list.
    contentSize = {0, CanvasUnitsPerPicture * (KonstanteZaMenjanje::brojSlika + promoted + 1)};
    if (rectScroll) rectScroll->contentHeight = contentSize.y * canvasUnit;
    Textures(GetEngine()).ReleaseUnused();
}

// Opening a picture

PicturePlane* LibraryScreen::Painter() const {
    if (paintControl) return paintControl;
    return screenControl ? screenControl->paintControl : nullptr;
}

void LibraryScreen::StartPaintBox(const std::string& arg) {
    const int picture = NumberAfter(arg, PictureBoxPrefix);
    if (picture < 0 || picture >= static_cast<int>(boxElement.size())) return;
    // Stored before the dialog is raised, because ContinueProgress and StartOver are given no
    // number.
    ScreensControl::textureNum = picture;
    if (GetEngine().Prefs().HasKey(stored::ProgressKey(picture))) {
        if (dialogCon) dialogCon->EnableDialog(dialogs::ContinueProgress);
        return;
    }
    // My works opens picture 0 through here while the library may never have been shown.
    if (SoundControl* sound = soundCtrl ? soundCtrl : SoundControl::Find(*this))
        sound->PustiZvuk(clips::PictureOpening);
    OpenPicture(false, false);
}

void LibraryScreen::ContinueProgress() {
    OpenPicture(true, true);
}

void LibraryScreen::StartOver() {
    OpenPicture(true, false);
}

void LibraryScreen::OpenPicture(bool throughDialog, bool keepProgress) {
    // The two flags are written only on the way through the dialog, and before the calls below
    // that switch screens and set up the plane.
    if (throughDialog) {
        ScreensControl::fromProgressDialog = true;
        ScreensControl::continueProgress = keepProgress;
    }
    loadImage = true;
    if (screenControl) screenControl->EnableScreen(screens::Paint);
    if (PicturePlane* painter = Painter()) painter->SetUpPaintPlane("library");
}

// Promoted apps: the lists are empty in this app, so these build and change nothing.

void LibraryScreen::SetUpCrossPromoBoxes(std::vector<GameObject*>& list) {
    if (!com || !sliderHolder) return;
    Engine& engine = GetEngine();
    for (size_t i = 0; i < com->crossPromoStructList.size(); ++i) {
        const std::string name = "CrossPromoBox" + std::to_string(i);
        // The layout can run again, so a box of the same name from an earlier run is removed
        // first.
        for (int c = 0; c < sliderHolder->ChildCount(); ++c)
            if (GameObject* child = sliderHolder->GetChild(c); child->Name() == name)
                engine.Scenes().Destroy(*child);
        GameObject& box = MakePictureBox(engine, *sliderHolder, name, MakeGalleryArt());
        if (auto resource = engine.Assets().LoadTexture("CrossPromoImages/" + std::to_string(i)))
            if (auto* mesh = box.GetChild(ThumbnailChild)->GetComponent<MeshRenderer>())
                mesh->material.mainTexture = ReduceTexture(*resource);
        if (auto* label = box.GetChild(CrossPromoLabelChild)->GetComponent<TextMesh>(); label && xml) {
            const int id = PromoLabel(com->crossPromoStructList[i].installedGames);
            label->text = xml->VratiMiTekst(id);
            const float size = xml->VratiMiVelicinu(id);
            box.GetChild(CrossPromoLabelChild)->SetLocalScale({size, size, size});
        }
        list.push_back(&box);
    }
}

void LibraryScreen::ProveriInstalirane() {
    if (!Communication::instanca || !sliderHolder) return;
    const auto& bundles = KonstanteZaMenjanje::crossPromoAppsBundles;
    for (size_t i = 0; i < bundles.size(); ++i) {
        // The content's children are the picture boxes, then six advert slots, then the promoted
        // boxes: with 20 pictures, promoted box 0 is child 26. Adding other children in between
        // would break this count.
        const int child = static_cast<int>(boxElement.size() + NativeAdBoxes + i);
        if (child >= sliderHolder->ChildCount() || !xml) continue;
        GameObject* labelObject = sliderHolder->GetChild(child)->GetChild(CrossPromoLabelChild);
        auto* label = labelObject ? labelObject->GetComponent<TextMesh>() : nullptr;
        if (!label) continue;
        const bool installed = Communication::instanca->IsAppInstalled(std::string(bundles[i]));
        const int id = PromoLabel(installed);
        label->text = xml->VratiMiTekst(id);
        const float size = xml->VratiMiVelicinu(id);
        labelObject->SetLocalScale({size, size, size});
    }
}

void LibraryScreen::CrossPromoClick(const std::string& arg) {
    // "CrossPromoBox2" gives 2. Numbers outside the list and apps already installed are ignored.
    const int i = NumberAfter(arg, CrossPromoPrefix);
    const auto& bundles = KonstanteZaMenjanje::crossPromoAppsBundles;
    if (i < 0 || i >= static_cast<int>(bundles.size())) return;
    const std::string package(bundles[i]);
    if (Communication::instanca && Communication::instanca->IsAppInstalled(package)) return;
    if (auto* host = GetEngine().Service<HostPlatform>()) host->OpenUrl("market://details?id=" + package);
}

}  // namespace tinta
