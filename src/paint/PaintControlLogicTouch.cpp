// Touches and the mouse on the paint plane: taps fill, one finger pans, two fingers (or the wheel)
// zoom; the blockers keep taps near the tool bars off the plane.
#include <algorithm>
#include <cmath>

#include "core/PaintSession.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintPlaneBuilder.h"
#include "paint/PaintScreenHooks.h"
#include "paint/PlaneView.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float RayLength = 50;               // world units
constexpr float TouchToolAreaTop = -2;        // HUD y below which a touch belongs to the tool bar
constexpr float PointerToolAreaTop = -2.56f;  // the same for the mouse
constexpr double TouchTapTime = 0.4;          // seconds: a longer touch is not a tap
constexpr double PointerTapTime = 0.15;
constexpr float TapTravel = 30;          // screen pixels (StatickaGranicaPomeraja)
constexpr float PlaneDepth = -20;        // depth of mainCam's world points for pan
constexpr float PinchDepth = 1.771251f;  // depth of mainCam's world points for pinch
constexpr float PinchSpeed = 5;          // lerp rate of the pinch zoom, per second
constexpr float GlideZoom = 6.9f;        // zoomed out beyond this, the plane glides back

Vec3 At(Vec2 p, float depth = 0) {
    return {p.x, p.y, depth};
}

// Clamping t keeps a long frame from overshooting: 0.3 s at rate 5 gives 1.5, which counts as 1
// and lands exactly on b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float PaintControlLogic::Zoom() const {
    // Without rtCamera the view counts as the whole picture, a zoom at which Move refuses to pan.
    return rtCamera ? rtCamera->orthographicSize : WholePictureZoom;
}

// Returns the name of the object under the point, or an empty string when there is no camera, the
// point lies beside its view or the ray meets nothing. Callers compare the name with
// PlaneColliderName, so a blocker's name rules the plane out.
std::string PaintControlLogic::RaycastFunctCamera(Vec3 screenPosition) const {
    if (!rtCamera || rtCamera->BesideView({screenPosition.x, screenPosition.y})) return {};
    const auto hit = GetEngine().GetPhysics().Raycast(
        rtCamera->ScreenPointToRay({screenPosition.x, screenPosition.y}), RayLength);
    return hit ? hit->object->Name() : std::string();
}

std::string PaintControlLogic::RaycastFunctCameraHudCamera(Vec3 screenPosition) const {
    if (!HUDCamera || HUDCamera->BesideView({screenPosition.x, screenPosition.y})) return {};
    const auto hit = GetEngine().GetPhysics().Raycast(
        HUDCamera->ScreenPointToRay({screenPosition.x, screenPosition.y}), RayLength);
    return hit ? hit->object->Name() : std::string();
}

// Asks the HUD camera rather than rtCamera, because the pipette's buttons belong to the HUD. A hit
// here keeps a press on them from also sampling, panning or filling.
bool PaintControlLogic::OverPipetteButtons(Vec3 screenPosition) const {
    const std::string name = RaycastFunctCameraHudCamera(screenPosition);
    return name == pipettenames::Button || name == pipettenames::Cancel || name == "DoneButton";
}

// Picks one set of input rules per frame, then applies held gestures. An editor session uses the
// pointer rules even while touches are down. FrameMotion comes last so that it acts on flags the
// touch rules set in this same frame.
void PaintControlLogic::Update() {
    if (!canClick || (session && session->DialogActive())) return;
    if (GetInput().TouchCount() > 0 && !(session && session->Editor()))
        TouchRules();
    else
        PointerRules();
    FrameMotion();
}

void PaintControlLogic::TouchRules() {
    Input& input = GetInput();
    const Touch& first = input.GetTouch(0);
    const Vec3 pointer = At(input.MousePosition());

    // The one-finger rules: with a second finger down, moving the first one is part of a pinch.
    if (input.TouchCount() == 1) OneFingerRules(first, pointer);
    // The block set when the first finger went down in the tool bar still holds here, so a second
    // finger cannot start a pinch from it.
    if (input.TouchCount() < 2 || blokirajSveAkcije) return;
    TwoFingerRules(first, input.GetTouch(1), pointer);
}

void PaintControlLogic::OneFingerRules(const Touch& first, Vec3 pointer) {
    Input& input = GetInput();
    if (first.phase == TouchPhase::Began || input.GetMouseButtonDown(0)) {
        // Decided once per press and kept until the next one. A HUD y of -2.3 blocks a touch,
        // whose limit is -2, but not the mouse, whose limit is -2.56.
        blokirajSveAkcije =
            HUDCamera && HUDCamera->ScreenToWorldPoint(At(first.position)).y < TouchToolAreaTop;
        MouseUp = false;
        rez2dKamera = RaycastFunctCamera(pointer);
        if (rez2dKamera == PlaneColliderName && !blokirajSveAkcije) {
            // MouseUp marks a press that began on the plane; ReleaseOnPlane ignores a release
            // without it.
            MouseUp = true;
            vremeKlika = Time().time;
            pozicijaKlika = At(first.position);
            // The pan is measured from these two starting points, the plane's position and the
            // finger's world point. They come from mainCam, whose size the zoom code leaves alone,
            // so zooming does not rescale them.
            if (plane) PocetnaPozicijaAvatar = plane->LocalPosition();
            if (mainCam) PozicijaPrviTouch = mainCam->ScreenToWorldPoint(At(first.position, PlaneDepth));
            JedanDole = true;
            DvaDole = false;
        }
    }
    // A touch pans only once it has moved; until then pressAndhold stays false and FrameMotion
    // leaves the plane still.
    if (first.phase == TouchPhase::Moved && MouseUp && !blokirajSveAkcije && BucketMode) {
        pressAndhold = true;
        pressAndhold2Touches = false;
    }
    if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled ||
        input.GetMouseButtonUp(0)) {
        // Ends the pan before the tap test, which relies on MouseUp and the press data rather than
        // on these flags.
        JedanDole = DvaDole = pressAndhold = pressAndhold2Touches = false;
        ReleaseOnPlane(At(first.position), TouchTapTime);
        SetUpCameraBlockColiders();
    }
}

void PaintControlLogic::TwoFingerRules(const Touch& first, const Touch& second, Vec3 pointer) {
    // The second finger turns the gesture into a pinch: it records the fingers' distance and the
    // zoom as the reference for FrameMotion, and swaps JedanDole for DvaDole so that the pan
    // stops.
    if (second.phase == TouchPhase::Began) {
        rez2dKamera = RaycastFunctCamera(pointer);
        if (rez2dKamera == PlaneColliderName && BucketMode) {
            pressAndhold = false;
            pressAndhold2Touches = true;
        }
        if (plane) PocetnaPozicijaAvatar = plane->LocalPosition();
        if (mainCam) {
            PozicijaPrviTouch = mainCam->ScreenToWorldPoint(At(first.position, PlaneDepth));
            PozicijaDrugiTouch = mainCam->ScreenToWorldPoint(At(second.position, PlaneDepth));
        }
        PocetnoRastojanje = Vec3::Distance(PozicijaPrviTouch, PozicijaDrugiTouch);
        // currnetScale starts from the zoom on screen, so the smoothing in FrameMotion begins
        // without a jump.
        PocetniScale = currnetScale = Zoom();
        JedanDole = false;
        DvaDole = true;
    }
    if (second.phase == TouchPhase::Ended || second.phase == TouchPhase::Canceled) {
        JedanDole = DvaDole = pressAndhold = pressAndhold2Touches = false;
        // Lets FrameMotion glide the plane back to the centre if the pinch left the view zoomed
        // far out.
        scaleImage = true;
        SetUpCameraBlockColiders();
    }
}

// A release decides whether the touch was a tap on the plane.
void PaintControlLogic::ReleaseOnPlane(Vec3 screenPosition, double tapTime) {
    const std::string name = RaycastFunctCamera(At(GetInput().MousePosition()));
    pozicijaKlikanaPustanju = screenPosition;
    const float travel = Vec3::Distance(pozicijaKlikanaPustanju, pozicijaKlika);
    // Clearing MouseUp makes one press count for at most one release.
    if (!MouseUp || blokirajSveAkcije) return;
    MouseUp = false;
    // The release must hit the same object as the press, so a finger that slides from the plane
    // onto a blocker fills nothing.
    if (!BucketMode || name != rez2dKamera || OverPipetteButtons(screenPosition)) return;
    if (!paintScreen || paintScreen->TutorialStepDone(1)) {
        const bool watched = !paintScreen || paintScreen->WatchedTutorial();
        // A tap must be short, nearly still and outside a running undo or redo, which hold doUndo.
        // A press of 0.2 s with 12 pixels of travel fills by touch, where the limit is 0.4 s, but
        // not by mouse, where it is 0.15 s.
        if (Time().time - vremeKlika < tapTime && (BucketMode || eraseMode) && watched && !doUndo &&
            travel < TapTravel)
            ClickOnPlaneFloodFill(screenPosition);
        return;
    }
    // The tutorial's first tap fills whatever its duration and travel.
    ClickOnPlaneFloodFill(screenPosition);
    // paintScreen cannot be null from here on, since the branch above returns when it is.
    paintScreen->HideTutorialText();
    paintScreen->SetTutorialStepDone(1);
    GetEngine().Prefs().SetInt("korak1", 1);
    paintScreen->StopTutorialRoutine("TutorialFirstAnim");
    paintScreen->StartTutorialRoutine("TutorialSecondAnim");
}

void PaintControlLogic::PointerRules() {
    Input& input = GetInput();
    const Vec3 pointer = At(input.MousePosition());
    if (input.GetMouseButtonDown(0)) {
        blokirajSveAkcije = HUDCamera && HUDCamera->ScreenToWorldPoint(pointer).y < PointerToolAreaTop;
        rez2dKamera = RaycastFunctCamera(pointer);
        vremeKlika = Time().time;
        MouseUp = false;
        if (rez2dKamera == PlaneColliderName && !blokirajSveAkcije) {
            MouseUp = true;
            if (mainCam)
                PozicijaPrviTouch = mainCam->ScreenToWorldPoint(At(input.MousePosition(), PlaneDepth));
            if (plane) PocetnaPozicijaAvatar = plane->LocalPosition();
            // The mouse arms the pan at the press itself; Move's small dead zone keeps a plain
            // click from shifting the plane.
            if (BucketMode) {
                pressAndhold = true;
                pressAndhold2Touches = false;
            }
        }
        pozicijaKlika = pointer;
    }
    if (input.GetMouseButtonUp(0) && !blokirajSveAkcije) ReleaseOnPlane(pointer, PointerTapTime);
    // Tested every frame, so a drag pauses while the pointer is over a blocker or off the plane
    // and resumes when it returns.
    if (input.GetMouseButton(0) && !blokirajSveAkcije && RaycastFunctCamera(pointer) == PlaneColliderName) {
        // With the pipette selected a drag samples instead of panning, and over its buttons it
        // falls through to the pan.
        if (pipetaSeleceted && !OverPipetteButtons(pointer)) {
            MovePipeta(At(input.MousePosition(), PlaneDepth));
        } else if (BucketMode && mainCam) {
            PozicijaDrugiTouch = mainCam->ScreenToWorldPoint(At(input.MousePosition(), PlaneDepth));
            Move(PozicijaDrugiTouch);
        }
    }
    WheelZoom();
}

void PaintControlLogic::FrameMotion() {
    Input& input = GetInput();
    // When one finger of a pinch lifts, the remaining one must not go on zooming.
    if (input.TouchCount() == 1) DvaDole = false;
    if (JedanDole && pressAndhold && !blokirajSveAkcije && input.TouchCount() > 0) {
        const Vec2 finger = input.GetTouch(0).position;
        if (pipetaSeleceted && !OverPipetteButtons(At(finger)))
            MovePipeta(At(finger, PlaneDepth));
        else if (mainCam)
            Move(mainCam->ScreenToWorldPoint(At(finger, PlaneDepth)));
    }
    if (DvaDole && !JedanDole && pressAndhold2Touches && !blokirajSveAkcije && input.TouchCount() >= 2 &&
        mainCam && rtCamera) {
        const Vec3 a = mainCam->ScreenToWorldPoint(At(input.GetTouch(0).position, PinchDepth));
        const Vec3 b = mainCam->ScreenToWorldPoint(At(input.GetTouch(1).position, PinchDepth));
        const float d = Vec3::Distance(a, b);
        // Spreading the fingers shrinks the view: from distance 2 at zoom 6, a distance of 4 aims
        // at 2 * 6 / 4 = 3. At 60 frames a second the step is about 0.083 of the way, so the first
        // frame gives 5.75. A distance of zero is skipped to avoid the division.
        if (d > 0)
            currnetScale = Lerp(currnetScale, PocetnoRastojanje * PocetniScale / d,
                                static_cast<float>(Time().deltaTime) * PinchSpeed);
        // MaxZoom is the lower bound, since a smaller orthographicSize means a closer view.
        rtCamera->orthographicSize = std::clamp(currnetScale, MaxZoom, WholePictureZoom);
        FirstZoomTutorialStep();
        // Leaves before the glide, which would otherwise pull the plane away during the pinch.
        return;
    }
    // Each frame scales the plane's local position towards zero; the clamp keeps the factor
    // between 0 and 1, so a slow frame cannot throw it past the centre.
    if (scaleImage && Zoom() > GlideZoom && !blokirajSveAkcije && plane)
        plane->SetLocalPosition(
            plane->LocalPosition() *
            (1 - std::clamp(static_cast<float>(Time().deltaTime) * lerpSpeed, 0.0f, 1.0f)));
}

void PaintControlLogic::FirstZoomTutorialStep() {
    // Called on each pinch frame and wheel step, so the finished step must return early or the
    // tutorial animation would restart.
    if (!paintScreen || paintScreen->TutorialStepDone(2)) return;
    paintScreen->SetTutorialStepDone(2);
    paintScreen->HideTutorialText();
    GetEngine().Prefs().SetInt("korak2", 1);
    paintScreen->StopTutorialRoutine("TutorialSecondAnim");
    paintScreen->StartTutorialRoutine("TutorialThirdAnim");
}

// The desktop's pinch: the wheel (or a touchpad pinch) zooms around the pointer.
void PaintControlLogic::WheelZoom() {
    Input& input = GetInput();
    if (input.ZoomDelta() == 0 || !rtCamera || !plane) return;
    const Vec3 at = At(input.ZoomPosition());
    // The wheel needs no press, so the tool bar is tested here instead of through
    // blokirajSveAkcije.
    if (HUDCamera && HUDCamera->ScreenToWorldPoint(at).y < PointerToolAreaTop) return;
    if (RaycastFunctCamera(at) != PlaneColliderName) return;
    const Vec3 world = rtCamera->ScreenToWorldPoint(at);
    const Vec3 centre = rtCamera->Object().WorldPosition();
    // The pointer is passed as an offset from the camera's centre. The zoom and plane position
    // that come back belong together; applying only one would shift the picture under the pointer.
    const ZoomedView view = ZoomAroundPoint(
        Zoom(), plane->LocalPosition(), {world.x - centre.x, world.y - centre.y}, input.ZoomDelta(), MaxZoom);
    rtCamera->orthographicSize = view.zoom;
    plane->SetLocalPosition(view.planePosition);
    // Must follow the new orthographicSize, because the blockers are placed from Zoom().
    SetUpCameraBlockColiders();
    FirstZoomTutorialStep();
}

void PaintControlLogic::Move(Vec3 worldPosition) {
    const float zoom = Zoom();
    // Ignores travel up to 0.1 world units, and any pan while the whole picture is in view.
    if (Vec3::Distance(PozicijaPrviTouch, worldPosition) <= 0.1f || zoom >= WholePictureZoom ||
        !pressAndhold || !plane)
        return;
    // Works from the press, not the last frame, so clamped steps do not add up to drift. Pressed
    // at x 1 with the plane at 0.5, a finger at 1.4 asks for 1.4 + 0.5 - 1 = 0.9.
    const Vec3 wanted = worldPosition + PocetnaPozicijaAvatar - PozicijaPrviTouch;
    plane->SetLocalPosition(ClampPan(wanted, zoom));
}

// Moves the blockers symmetrically to suit the zoom. As children of rtCamera, 5 units ahead of it,
// they stand between it and the plane 10 units away, so a ray meets them first.
void PaintControlLogic::SetUpCameraBlockColiders() {
    const float a = BlockerOffset(Zoom());
    if (colTop) colTop->SetLocalPosition({0, a, 5});
    if (colBottom) colBottom->SetLocalPosition({0, -a, 5});
}

}  // namespace tinta
