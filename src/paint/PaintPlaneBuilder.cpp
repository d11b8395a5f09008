/*
 * Computes the square viewport for the picture and assembles the scene that shows it and takes
 * touches. Two cameras share a position and starting zoom: one draws the plane and is zoomed
 * later, the other draws nothing and only converts touch points. The control component is created
 * last and given plain pointers to these objects and to those in the slots, so they must outlive
 * its use of them. Its blockers are placed once that wiring is done.
 */
#include "paint/PaintPlaneBuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/ui/HudCamera.h"
#include "paint/PaintControlLogic.h"
#include "paint/PlaneView.h"
#include "paint/PlaneViewportFit.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float CameraZ = -10;                         // the cameras look along +z at the plane at z = 0
constexpr float PlaneEdge = 10;                        // world units
constexpr Vec3 BlockerSize{40, 7.733f, 0.01f};         // tall enough to reach just inside the view's edge
constexpr float PictureShareOfBandHeight = 9.0f / 16;  // the 9:16 layout shows the picture full width

}  // namespace

Rect PaintViewport(int screenWidth, int screenHeight, Rect hudBand) {
    // A minimised window can report a size of zero; at least 1 keeps the divisions at the end
    // valid.
    const float w = static_cast<float>(std::max(1, screenWidth));
    const float h = static_cast<float>(std::max(1, screenHeight));
    const float bandWidth = hudBand.width * w;
    const float bandHeight = hudBand.height * h;
    // On a 1080 by 1920 screen with a full band, both limits are 1080, so the square starts at y
    // 420 and the result is {0, 0.21875, 1, 0.5625}. On 1920 by 1080 the height decides: 1080 * 9
    // / 16 = 607.5.
    const float side = std::min(bandWidth, bandHeight * PictureShareOfBandHeight);
    const float x = hudBand.x * w + (bandWidth - side) / 2;
    const float y = hudBand.y * h + (bandHeight - side) / 2;
    return {x / w, y / h, side / w, side / h};
}

PaintControlLogic& BuildPaintPlane(Engine& engine, GameObject* parent, const PaintPlaneSlots& slots) {
    SceneManager& scenes = engine.Scenes();
    GameObject& rtObject = scenes.CreateObject("rtCamera", parent);
    rtObject.SetLocalPosition({0, 0, CameraZ});
    auto& rtCamera = rtObject.AddComponent<Camera>();
    rtCamera.orthographicSize = WholePictureZoom;
    rtCamera.cullingMask = 1u << PaintPlaneLayer;

    GameObject& mainObject = scenes.CreateObject("mainCam", parent);
    mainObject.SetLocalPosition({0, 0, CameraZ});
    auto& mainCam = mainObject.AddComponent<Camera>();
    mainCam.orthographicSize = WholePictureZoom;
    mainCam.cullingMask = 0;  // only measures touches
    // Keeps this camera from wiping what rtCamera has drawn.
    mainCam.clearColorBuffer = false;

    // Comes after both cameras exist, because the component takes pointers to the two of them.
    rtObject.AddComponent<PlaneViewportFit>(std::vector<Camera*>{&rtCamera, &mainCam}).Fit();

    // The touch code recognises the plane by this name, so the object and the comparisons must
    // share the constant.
    GameObject& planeObject = scenes.CreateObject(PaintControlLogic::PlaneColliderName, parent);
    planeObject.SetLayer(PaintPlaneLayer);
    auto& renderer = planeObject.AddComponent<MeshRenderer>(std::make_shared<Texture>(1, 1));
    renderer.size = {PlaneEdge, PlaneEdge};
    // The collider has the renderer's size, so a point hit on it corresponds to the same point of
    // the drawn picture.
    planeObject.AddComponent<PlaneMeshCollider>(Vec2{PlaneEdge, PlaneEdge});

    // Children of rtCamera, so they keep their place relative to its view.
    GameObject& top = rtObject.CreateChild("colTop");
    top.AddComponent<BoxCollider>(Vec3{}, BlockerSize);
    GameObject& bottom = rtObject.CreateChild("colBottom");
    bottom.AddComponent<BoxCollider>(Vec3{}, BlockerSize);

    GameObject& logicObject = scenes.CreateObject("PaintControlLogic", parent);
    auto& logic = logicObject.AddComponent<PaintControlLogic>();
    logic.mainCam = &mainCam;
    logic.rtCamera = &rtCamera;
    logic.HUDCamera = slots.hudCamera;
    logic.plane = &planeObject;
    logic.paintPlane = &planeObject;
    logic.colTop = &top;
    logic.colBottom = &bottom;
    logic.pipetaButton = slots.pipetaButton;
    logic.pipeta = slots.pipeta;
    logic.pipetaKrug = slots.pipetaKrug;
    logic.TutorialSwipeGoreDole = slots.tutorialSwipeGoreDole;
    logic.session = slots.session;
    logic.paintScreen = slots.paintScreen;
    // Needs rtCamera and both blockers assigned; any earlier, the null checks would skip them and
    // leave both at the camera's own position.
    logic.SetUpCameraBlockColiders();
    return logic;
}

}  // namespace tinta
