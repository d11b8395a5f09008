/*
 * Shows the finished works as a two-column list and handles taps on it. Start scans the works
 * folders and makes a box for each work found, writing its picture and work numbers into the
 * object names; the tap handlers read them back from there to reopen, replay or delete.
 * deleteModeActive decides which of those handlers respond. Deleting hides the box, removes the
 * files and lays the remaining boxes out again.
 */
#include "gallery/MyWorksScreen.h"

#include <algorithm>

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/PicturePlane.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "core/ui/ScenePrefabs.h"
#include "gallery/BoxNames.h"
#include "gallery/GalleryNames.h"
#include "gallery/LibraryScreen.h"
#include "gallery/Thumbnail.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"
#include "timelapse/TimeLapsePlayer.h"

namespace tinta {

namespace {

// Child indexes in the box that MakeWorkBox returns; reordering its children means changing these
// too.
constexpr int ImageChild = 3;
constexpr int DeleteMarkChild = 4;
// Prefix lengths with the dash included, so WorkAfter starts at the numbers. They must match the
// names SetUpBoxes gives.
constexpr size_t WorkBoxPrefix = 12;     // "PaintsBoxes-"
constexpr size_t DeleteMarkPrefix = 18;  // "DeleteFromMyWorks-"
constexpr size_t TimeLapsePrefix = 10;   // "TimeLapse-"
constexpr float BoxHalfHeight = 1.34f;   // half a row: the card and its shadow
constexpr float BottomMargin = 0.25f;

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MyWorksScreen::MyWorksScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    // Matched by Contains because the full name ends in the work's numbers. In delete mode a tap
    // on the card itself does nothing.
    AddButton(gallerynames::PictureBox, NameTest::Contains, [this](const std::string& name) {
        if (!deleteModeActive) StartPaintBox(name);
    });
    AddButton("DeleteFromMyWorks", NameTest::Contains, [this](const std::string& name) {
        if (deleteModeActive) DeletePaintBox(name);
    });
    // Only the picture number is passed on, so all works of one picture play the same recording.
    AddButton("TimeLapse-", NameTest::Contains, [this](const std::string& name) {
        if (const auto id = WorkAfter(name, TimeLapsePrefix); id && !deleteModeActive && timeLapse)
            timeLapse->Play(id->picture);
    });
    // The class also has a member called buttons, but a name before :: is looked up only among
    // namespaces and types, so this still finds the namespace.
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(buttons::Settings, NameTest::Exact, [this](const std::string&) {
        if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
    });
    const struct {
        const char* name;
        int tab;
        int screen;
    } tabs[] = {{gallerynames::LibraryTab, 0, screens::Library},
                {gallerynames::MyWorksTab, 1, screens::MyWorks},
                {"InspirationButton", 2, screens::Inspiration}};
    // tab is captured by value because the array is local to the constructor and the handlers
    // outlive it.
    for (const auto& tab : tabs)
        AddButton(tab.name, NameTest::Exact, [this, tab](const std::string&) {
            SetActiveButton(tab.tab);
            if (screenControl) screenControl->EnableScreen(tab.screen);
        });
    AddButton("MoreAppsButton", NameTest::Exact, [](const std::string&) {
        if (Communication::instanca) Communication::instanca->MoreGames();
    });
    // The name is in the library's form, without the dash of this screen's boxes, and it goes to
    // the library's StartPaintBox, not this class's.
    AddButton(StartColoringButtonName, NameTest::Exact, [this](const std::string&) {
        if (libraryScreen) libraryScreen->StartPaintBox("PaintsBoxes0");
    });
    AddButton(DeleteButtonName, NameTest::Exact, [this](const std::string&) { ToggleDeleteMode(); });
    AddButton(FinishDeletingButtonName, NameTest::Exact, [this](const std::string&) { ToggleDeleteMode(); });
}

// Lifecycle

void MyWorksScreen::OnEnable() {
    TouchButtonComponent::OnEnable();
    SetActiveButton(1);
    if (deleteButton) deleteButton->SetActive(true);
    if (finishDeletingButton) finishDeletingButton->SetActive(false);
    // Each showing begins outside delete mode; OnDisable has already hidden the marks if the
    // screen was left in it.
    deleteModeActive = false;
}

void MyWorksScreen::Start() {
    // Must come before the next line, which reads the count made here. Deleting does not lower
    // numFinished, so later checks use ShownBoxes.
    ListWorks();
    if (noWorksText) noWorksText->SetActive(numFinished == 0);
    soundCtrl = SoundControl::Find(*this);
    FitCorners();
}

void MyWorksScreen::OnScreenResize() {
    FitCorners();
}

void MyWorksScreen::FitCorners() {
    if (!HudCamera) return;
    const CornerFit fit = FitCornersAndPin(
        *HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno}, settingsButton);
    if (!settingsButton) return;
    // Read after FitCornersAndPin, which may have moved the settings button. Both delete-mode
    // buttons take its height and the same x, as only one of them is shown at a time.
    const Vec3 settings = settingsButton->WorldPosition();
    for (GameObject* button : {deleteButton, finishDeletingButton})
        if (button) button->SetWorldPosition({fit.right - fit.step, settings.y, settings.z});
}

void MyWorksScreen::OnDisable() {
    TouchButtonComponent::OnDisable();
    // Only the marks are hidden here; the flag and the two buttons are reset by the next OnEnable.
    if (deleteModeActive) ShowDeleteMarks(false);
}

// Listing

void MyWorksScreen::ListWorks() {
    DataFolder& data = GetEngine().Data();
    if (!data.FolderExists(stored::FinishedFolder(data))) return;
    // Numbers from brojSlika up are not listed, and StartPaintBox and DeletePaintBox refuse them
    // too.
    for (int picture = 0; picture < KonstanteZaMenjanje::brojSlika; ++picture) {
        const std::string folder = stored::FinishedFolder(data, picture);
        if (!data.FolderExists(folder)) continue;
        // In the listing's own order; a file that is not a work the app wrote is left out.
        for (const std::string& path : data.ListFiles(folder)) {
            const int work = WorkOfFileName(FileNameOf(path));
            if (work < 0) continue;
            SetUpBoxes(picture, work);
            ++numFinished;
        }
    }
    // Placed once after the whole scan, since each position depends only on the order among the
    // shown boxes.
    ArrangeBoxes();
}

void MyWorksScreen::SetUpBoxes(int brSlike, int brojInstance) {
    if (!sliderHolder) return;
    Engine& engine = GetEngine();
    GameObject& box = MakeWorkBox(engine, *sliderHolder, boxArt);
    const std::string path = stored::FinishedPath(engine.Data(), brSlike, brojInstance);
    if (!engine.Data().FileExists(path)) {
        LogLine("Ne postoji slika na putanji: " + path);
        return;
    }
    // A damaged file still gets its names, so the work can be deleted; it shows a blank card.
    if (auto bytes = engine.Data().Read(path))
        if (std::shared_ptr<const Texture> image = LoadThumbnail(*bytes))
            box.GetChild(ImageChild)->GetComponent<SpriteRenderer>()->texture = std::move(image);
    // Work 2 of picture 3 gets the id 3/2, hence "PaintsBoxes-3/2" and "DeleteFromMyWorks-3/2".
    const std::string id = std::to_string(brSlike) + "/" + std::to_string(brojInstance);
    box.SetName("PaintsBoxes-" + id);
    box.GetChild(DeleteMarkChild)->SetName("DeleteFromMyWorks-" + id);
    // The journal holds the picture's last colouring, so its time-lapse is offered on its works.
    if (engine.Data().FileExists(stored::JournalPath(engine.Data(), brSlike))) {
        const Vec3 mark = box.GetChild(DeleteMarkChild)->LocalPosition();
        GameObject& button = MakeRoundButton(
            engine, &box, {.name = "TimeLapse-" + id, .icon = "UI/icon_timelapse", .diameter = 0.7f});
        // Mirrors the delete mark's x, which puts the button at the same height on the opposite
        // side of the card.
        button.SetLocalPosition({-mark.x, mark.y, mark.z});
    }
    Textures(engine).ReleaseUnused();
}

// Counts active boxes only, so one just hidden by DeletePaintBox is left out even if it is still
// among the children.
int MyWorksScreen::ShownBoxes() const {
    int shown = 0;
    for (int i = 0; sliderHolder && i < sliderHolder->ChildCount(); ++i)
        if (sliderHolder->GetChild(i)->ActiveSelf()) ++shown;
    return shown;
}

void MyWorksScreen::ArrangeBoxes() {
    if (!sliderHolder) return;
    int slot = 0;
    for (int i = 0; i < sliderHolder->ChildCount(); ++i) {
        GameObject* box = sliderHolder->GetChild(i);
        // A hidden box takes no slot, so the ones after it move up and close the gap.
        if (!box->ActiveSelf()) continue;
        const float x = slot % 2 == 0 ? GridLeftX : GridRightX;
        box->SetLocalPosition({x, GridFirstRowY - GridRowStep * (slot / 2), GridBoxZ});
        ++slot;
    }
    if (!rectScroll) return;
    const int rows = (slot + 1) / 2;
    // Distance to the first row's centre, the steps to the last row, then half a row and the
    // margin. Five boxes make 3 rows and so 2 steps; with no boxes, max keeps the step count from
    // going to -1.
    const float height = -GridFirstRowY + GridRowStep * std::max(0, rows - 1) + BoxHalfHeight + BottomMargin;
    // Never less than the view's height, so a short list still fills it.
    rectScroll->contentHeight = std::max(height, rectScroll->viewHeight);
}

// Input

void MyWorksScreen::Update() {
    Input& input = GetInput();
    // The press time and the guard are set before the base class's Update, so a click it handles
    // in this frame is judged by the current press.
    if (input.GetMouseButtonDown(0)) {
        vremeKlika = Time().time;
        if (HudCamera) {
            const Vec3 world = HudCamera->ScreenToWorldPoint(ToVec3(input.MousePosition()));
            tapGuard.OnPress(rectScroll, {world.x, world.y});
        }
    }
    TouchButtonComponent::Update();
    // Checked again because a handler run by the base Update may have switched to another screen.
    if (IsActiveAndEnabled() && input.GetMouseButton(0))
        tapGuard.WhileHeld(rectScroll, [this] { ButtonAnim(pom, true); });
}

bool MyWorksScreen::ClickAllowed() const {
    // A press at 10.00 s may still click at 10.10 s but not at 10.20 s, and the guard must also
    // allow it.
    return Time().time - vremeKlika < ClickSeconds && tapGuard.AllowsClick(rectScroll);
}

void MyWorksScreen::BackAction() {
    if (screenControl) screenControl->EnableScreen(screens::Library);
}

void MyWorksScreen::SetActiveButton(int arg) {
    // A tab with fewer than two children is skipped, and an index outside the array switches child
    // 1 off on all the others.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i] && buttons[i]->ChildCount() > 1) buttons[i]->GetChild(1)->SetActive(i == arg);
}

// Reopening and deleting

void MyWorksScreen::StartPaintBox(const std::string& arg) {
    const auto id = WorkAfter(arg, WorkBoxPrefix);
    if (!id || id->picture >= KonstanteZaMenjanje::brojSlika) return;
    // The choice is handed over in statics, set before the paint screen is enabled so that they
    // are in place when its code runs.
    ScreensControl::textureNumFromMyWorks = id->work;
    ScreensControl::textureCat = id->picture;
    if (screenControl) screenControl->EnableScreen(screens::Paint);
    // This screen's own slot wins over the screens control's; if both are missing, no picture is
    // loaded.
    PicturePlane* painter = paintControl    ? paintControl
                            : screenControl ? screenControl->paintControl
                                            : nullptr;
    if (painter) painter->SetUpPaintPlane("myworks");
}

void MyWorksScreen::ToggleDeleteMode() {
    deleteModeActive = !deleteModeActive;
    if (deleteButton) deleteButton->SetActive(!deleteModeActive);
    if (finishDeletingButton) finishDeletingButton->SetActive(deleteModeActive);
    ShowDeleteMarks(deleteModeActive);
}

void MyWorksScreen::ShowDeleteMarks(bool shown) {
    for (int i = 0; sliderHolder && i < sliderHolder->ChildCount(); ++i)
        if (GameObject* mark = sliderHolder->GetChild(i)->GetChild(DeleteMarkChild)) mark->SetActive(shown);
}

void MyWorksScreen::DeletePaintBox(const std::string& arg) {
    const auto id = WorkAfter(arg, DeleteMarkPrefix);
    if (!id || id->picture >= KonstanteZaMenjanje::brojSlika || !sliderHolder) return;
    // The tapped name is the mark's, not the box's, so the box is found through its child. Hiding
    // it before Destroy keeps it out of ArrangeBoxes and ShownBoxes below.
    for (int i = 0; i < sliderHolder->ChildCount(); ++i) {
        GameObject* box = sliderHolder->GetChild(i);
        GameObject* mark = box->GetChild(DeleteMarkChild);
        if (!mark || mark->Name() != arg || box->IsDestroyed()) continue;
        box->SetActive(false);
        GetEngine().Scenes().Destroy(*box);
        break;
    }
    Engine& engine = GetEngine();
    DataFolder& data = engine.Data();
    // A work has two files. A missing one is logged and the other is still deleted.
    for (const std::string& path : {stored::FinishedPath(data, id->picture, id->work),
                                    stored::FinishedForLoadingPath(data, id->picture, id->work)}) {
        if (data.FileExists(path))
            data.Delete(path);
        else
            LogLine("Ne postoji slika: " + path);
    }
    const std::string progress = stored::ProgressPath(data, id->picture);
    // Tested after the deletes, so the work just removed no longer counts. If picture 3 has only
    // works 0 and 1, deleting one keeps the progress and deleting the other clears it.
    if (data.ListFiles(stored::FinishedFolder(data, id->picture)).empty() && data.FileExists(progress)) {
        // The picture's last work is gone: the library shows it unstarted again, and its journal
        // must not bring the colouring back when it is opened.
        data.Delete(progress);
        for (const std::string& journal :
             {stored::JournalPath(data, id->picture), stored::JournalBasePath(data, id->picture)})
            if (data.FileExists(journal)) data.Delete(journal);
        // The key goes together with the file, so no stored progress is announced for a picture
        // that has none.
        engine.Prefs().DeleteKey(stored::ProgressKey(id->picture));
        engine.Prefs().DeleteKey(stored::FinishedTexKey(id->picture));
    }
    ArrangeBoxes();
    // An emptied gallery says so and offers the first picture, as it does when it opens empty.
    if (noWorksText && ShownBoxes() == 0) noWorksText->SetActive(true);
}

}  // namespace tinta
