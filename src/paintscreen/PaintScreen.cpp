// Life cycle, per-frame input and the screen-edge layout of the paint screen.
#include "paintscreen/PaintScreen.h"

#include <cmath>

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ProcessValues.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "core/ui/CornerFit.h"
#include "core/ui/ViewEdges.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/MoveSlider2.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Physics.h"

namespace tinta {

namespace {

constexpr double LongPressSeconds = 1.5;
// Length along the press ray within which the swipe area's collider still counts as hit.
constexpr float SwipeAreaReach = 50;  // world units
constexpr double BannerDelay = 0.1;   // seconds after the screen becomes active
constexpr const char* BannerInvoke = "UpaliIPodesiBaner";
constexpr double CelebrationDelay = 0.6;  // seconds: the view zooms out to the whole picture first
constexpr const char* CelebrationInvoke = "Celebrate";

const ProcessValues::Registration registration{{"customColorPicked", PaintScreen::customColorPicked}};

}  // namespace

// HandleKeys answers the back key here, with its own order of advert, dialog and saving, which
// goes with BackKeyRule::None.
PaintScreen::PaintScreen()
    : TouchButtonComponent({.clickSound = ClickSound::Own,
                            .backKey = BackKeyRule::None,
                            .pressAnimation = PressAnimation::ButtonsOnly,
                            .clickStartsMusic = true}) {
    AddButtons();
}

// Life cycle

void PaintScreen::Awake() {
    ReadMyColors();
    SetUpPenColor();
}

void PaintScreen::OnEnable() {
    TouchButtonComponent::OnEnable();  // looks up the sound player
    BucketMode();
    SetActivePen(PenLastOpen);
    // PenLastOpen may lie outside the table when fewer pens are loaded, so the previews are tinted
    // only for an index that exists.
    if (PenLastOpen >= 0 && PenLastOpen < static_cast<int>(penColors.size()))
        TintPreviews(penColors[PenLastOpen]);
    SetFill(lastActiveColor);
    if (screenControl) screenControl->DestroyInActiveScreens();
    if (Communication::instanca) {
        Communication::instanca->LogFlurryEvent("Ekran: Paint");
        Communication::instanca->TurnOffBanner();
    }
    // Scheduled under a name so that OnDisable can cancel it if the screen is left within the
    // delay.
    Invoke(BannerInvoke, BannerDelay, [this] { UpaliIPodesiBaner(); });
    // Only the presence of the key counts; its stored value is not read.
    music = GetEngine().Prefs().HasKey(keys::MusicOn);
    ToogleMusic();
    PinScreenEdges();
}

void PaintScreen::Start() {
    ReadTutorialKeys();
    defaultBoja = ToColor(palette::EmptySlot);
    // The target position and page number of each mode are reset together, because a strip's
    // target has to match the page it is said to show.
    IdlePosition = IdlePositionMyPallete = IdlePositionShades = 0;
    arrowCount = arrowCountMyPallete = arrowCountShades = 0;
    MeasureLayout();
    if (HolderCetke) HolderCetke->SetActive(true);
    if (pipetaGO) pipetaGO->SetActive(true);
    if (HolderShades) HolderShades->SetActive(false);
    if (HolderMyColors) HolderMyColors->SetActive(false);
    // Index 6 needs at least seven pens; with fewer, lastActiveColor and the fill stay as they
    // were.
    if (static_cast<int>(penColors.size()) > palette::FirstPenIndex) {
        lastActiveColor = penColors[palette::FirstPenIndex];
        SetFill(lastActiveColor);
    }
    SetUpRecentColors();
    SetUpPickedColors();
}

// The order matters: PinScreenEdges reads pointLeft and pointRight, so both must be recomputed for
// the new size before anything is pinned to them.
void PaintScreen::OnScreenResize() {
    MeasureLayout();
    SetUpLeftAndRightPoints();
    PinScreenEdges();
    UpaliIPodesiBaner();
}

// Cancels both delayed calls, so neither the banner layout nor the celebration dialog fires after
// the screen is left. Clearing wheelPages keeps a part-turned page from carrying over to the next
// visit.
void PaintScreen::OnDisable() {
    TouchButtonComponent::OnDisable();
    CancelInvoke(BannerInvoke);
    CancelInvoke(CelebrationInvoke);
    EndTutorialDisplay();
    wheelPages = 0;
}

void PaintScreen::Update() {
    HandleKeys();
    if (!IsActiveAndEnabled()) return;  // the back key may have left the screen
    if (setPalet) CheckPalletPosition();
    // A confirmed and a cancelled picker look the same here: the dialog is no longer active, and
    // page swipes come back.
    if (pickingOwnColour && !DialogsControl::dialogActive) {
        pickingOwnColour = false;
        allowSwipeLeftRight = true;
    }
    HandlePointer();
    TurnPagesByWheel();
    UpdateWhatsLeftButton();
    if (animirajNaDole) MovePanelDown();
    if (animirajNaGore) MovePanelUp();
}

// Per-frame input

void PaintScreen::HandleKeys() {
    Input& input = GetInput();
    if (input.BackKeyUp()) {
        // An open advert takes the back key first. With a dialog up the key does nothing here, and
        // otherwise it saves the progress. In each case the frame's other shortcuts are skipped.
        if (Communication::Chartboost) {
            if (Communication::instanca) Communication::instanca->TurnOffChartboost();
        } else if (!DialogsControl::dialogActive && paintControl) {
            paintControl->SaveCurrentProgress();
        }
        return;
    }
    if (input.DeveloperKeys() && dialogCon) {
        if (input.GetKeyUp("d")) dialogCon->EnableDialog(dialogs::ColorPicker);
        if (input.GetKeyUp("f")) dialogCon->TurnOffAllDialogs();
    }
    // Desktop: Ctrl+Z is the undo button, Ctrl+Shift+Z and Ctrl+Y the redo button, the arrow keys are
    // the page arrows. They obey the same tutorial and dialog rules as the buttons.
    const bool buttonsLive = watchedTutorial && !DialogsControl::dialogActive;
    if (!buttonsLive) return;
    const bool ctrl = input.GetKey("left ctrl") || input.GetKey("right ctrl");
    const bool shift = input.GetKey("left shift") || input.GetKey("right shift");
    // Ctrl and Shift are read in the frame Z comes up, so letting go of Ctrl first drops the
    // shortcut.
    if (ctrl && input.GetKeyUp("z")) ClickOn(shift ? paintnames::RedoButton : paintnames::UndoButton);
    if (ctrl && input.GetKeyUp("y")) ClickOn(paintnames::RedoButton);
    if (input.GetKeyUp("left")) ClickOn(paintnames::LeftArrowButton);
    if (input.GetKeyUp("right")) ClickOn(paintnames::RightArrowButton);
}

// A press stores the object's name, the start point and the ray; the release compares against them
// to tell a click from a swipe. Long press, release and page sliding exclude each other within a
// frame, so a strip pauses for a frame in which one of the first two is handled.
void PaintScreen::HandlePointer() {
    Input& input = GetInput();
    const Vec2 pointer = input.MousePosition();
    // Runs before this frame's release is noted, so a stray click is answered one frame after it
    // happened.
    AnswerStrayClick();
    if (input.GetMouseButtonDown(0)) {
        NoteTutorialPress();
        rez2dKamera = RaycastFunct2DCamera(pointer);
        if (rez2dKamera.find("Button") != std::string::npos) ButtonAnim(rez2dKamera, false);
        if (rez2dKamera == paintnames::UndoButton) {
            temps = Time().time;
            click = true;
        }
        StartMousePos = ToVec3(pointer);
        // The ray is taken only on the press, so the swipe area test at release asks where the
        // gesture began, not where it ended.
        if (HudCamera) pos = HudCamera->ScreenPointToRay(pointer);
    }
    const auto inSwipeArea = [this] { return myColider && myColider->Intersect(pos, SwipeAreaReach); };
    // Fires while the button is still held: pressed at 10.0 s, it triggers on the first frame
    // later than 11.5 s. Setting temps to 0 then stops it from repeating on the following frames.
    if (temps != 0 && click && Time().time - temps > LongPressSeconds && watchedTutorial) {
        TutorialLongPress();
        ClickOn(paintnames::ResetButton);
        temps = 0;
    } else if (input.GetMouseButtonUp(0)) {
        NoteTutorialRelease({pointer.x - StartMousePos.x, pointer.y - StartMousePos.y});
        click = false;
        temps = 0;
        const std::string name = RaycastFunct2DCamera(pointer);
        // A click needs press and release on the same object, so sliding from one button to
        // another clicks neither. Swipes are checked even before the tutorial is finished, while
        // clicks wait for watchedTutorial.
        if (name == rez2dKamera) {
            if (watchedTutorial) ClickOn(name);
            const bool onPalette = name.find(paintnames::PenPrefix) != std::string::npos ||
                                   name.find(paintnames::PalletPrefix) != std::string::npos;
            if (onPalette ||
                (inSwipeArea() && rez2dKamera != "Block" && rez2dKamera != MoveSlider2::ThumbName))
                CheckSwipe();
        } else if (inSwipeArea() && rez2dKamera != MoveSlider2::ThumbName) {
            CheckSwipe();
        }
        ButtonAnim(name, true);
    } else if (setPalet) {
        SlidePage();
    }
}

// Screen edges and banner

// Swipes are measured against the layout's band or column, not the whole window.
void PaintScreen::MeasureLayout() {
    const Rect layout = HudCamera ? HudCamera->PixelRect()
                                  : Rect{0, 0, static_cast<float>(GetEngine().ScreenWidth()),
                                         static_cast<float>(GetEngine().ScreenHeight())};
    ScreenWidth = layout.width;
    ScreenHeight = layout.height;
}

// Only the left point is inset, by 0.15 world units; the right one lies exactly on the view's
// edge.
void PaintScreen::SetUpLeftAndRightPoints() {
    if (!HudCamera) return;
    const ViewEdges edges = EdgesOf(*HudCamera);
    pointLeft = edges.left + 0.15f;
    pointRight = edges.right;
}

// Relies on SetUpLeftAndRightPoints having run for the current size; until then pointLeft and
// pointRight are 0 and everything pinned to them lands at x 0.
void PaintScreen::PinScreenEdges() {
    if (!HudCamera) return;
    const float leftEdge = EdgesOf(*HudCamera).left;
    if (ColorPaletteChooserWrap) {
        Vec3 p = ColorPaletteChooserWrap->WorldPosition();
        ColorPaletteChooserWrap->SetWorldPosition({pointRight, p.y, 0});
    }
    MoveToWorldX(Tutorial, pointRight);
    MoveToWorldX(TutorialLongTap, leftEdge);
    // The hint art was made for the 9:16 layout, which the fitted HUD draws but for the rounding of its
    // viewport; a screen within the fit's margin of 9:16 keeps the scene's scale.
    if (TutorialLongTap && std::fabs(HudCamera->Aspect() - 0.5625f) < 1e-4f)
        TutorialLongTap->SetLocalScale({-0.7f, 0.7f, 0.7f});
    PlaceCorners({coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno}, leftEdge, pointRight);
    // A tenth of the usable width. With points at -2.65 and 2.8 the step is 0.545, which puts the
    // header buttons at -2.105 and 2.255.
    pomeraj = (pointRight - pointLeft) / 10;
    MoveToWorldX(headerButtons[0], pointLeft + pomeraj);
    MoveToWorldX(headerButtons[1], pointRight - pomeraj);
}

void PaintScreen::UpaliIPodesiBaner() {
    // Leaves the holders where they are while a dialog or an advert is up.
    if (DialogsControl::dialogActive || Communication::Chartboost) return;
    const auto placeHolders = [this](float y) {
        for (GameObject* holder : {pozicijaHoldera, pozicijaHoldera2}) {
            if (!holder) continue;
            Vec3 p = holder->LocalPosition();
            holder->SetLocalPosition({p.x, y, p.z});
        }
    };
    // Without a loaded banner the holders return to local y 0, which also undoes an earlier shift.
    if (!Communication::ucitanBaner || !HudCamera) {
        placeHolders(0);
        return;
    }
    const float pixelHeight = HudCamera->PixelRect().height;
    // Turns the banner's pixel height into a world position; only the y of the result is used.
    const Vec3 world = HudCamera->ScreenToWorldPoint(
        {static_cast<float>(GetEngine().ScreenWidth()), pixelHeight - Communication::visinabanera, 0});
    // The shift is the point's distance from 5: a world y of 4.2 or -4.2 both give 0.8, and a
    // banner of no height at a view edge of 5 gives 0.
    placeHolders(5 - std::fabs(world.y));
    if (Communication::instanca) Communication::instanca->BannerPosition(0);
}

// Finishing

void PaintScreen::PictureCompleted() {
    // The dialog check sits inside the delayed call because a dialog may open during the 0.6
    // seconds.
    Invoke(CelebrationInvoke, CelebrationDelay, [this] {
        // A dialog opened meanwhile (a reset, the settings) keeps the screen; the praise would cover it.
        if (dialogCon && !DialogsControl::dialogActive) dialogCon->EnableDialog(dialogs::Celebration);
    });
}

// Leaving the screen

void PaintScreen::ContinueToLibraryScren() {
    Preferences& prefs = GetEngine().Prefs();
    const int picture = ScreensControl::textureNum;
    // A progress image that could not be written gets no keys.
    if (GetEngine().Data().FileExists(stored::ProgressPath(GetEngine().Data(), picture))) {
        prefs.SetString(stored::ProgressKey(picture), keys::Marker);
        prefs.SetString(stored::FinishedTexKey(picture), keys::Marker);
    }
    // The scene changes whether or not the keys were written.
    GetEngine().Scenes().LoadScene(2);
}

void PaintScreen::ContinueToShareScren() {
    if (screenControl) screenControl->EnableScreen(screens::Filters);
}

void PaintScreen::ResetImageFromDialog() {
    if (paintControl) paintControl->resetFunction();
}

void PaintScreen::LogEvent(const std::string& text) {
    if (Communication::instanca) Communication::instanca->LogFlurryEvent(text);
}

void PaintScreen::PlayClick() {
    if (soundCtrl) soundCtrl->PustiZvuk(clips::Click);
}

}  // namespace tinta
