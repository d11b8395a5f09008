/*
 * Assembles the object tree of the share screen and connects it to a ShareScreen component. The
 * root comes first because the other objects are created under it, then the header, the picture
 * plane and two rows of pill buttons. The component is added near the end, when the mesh and the
 * home button that its slots point to already exist. Taps reach their handlers by object name, so
 * the pills take their names from the constants that ShareScreen registers.
 */
#include "finishing/ShareScreenBuilder.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "finishing/FinishingPrefabs.h"
#include "finishing/ShareScreen.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "timelapse/TimeLapsePlayerBuilder.h"

namespace tinta {

namespace {

// Text slots of the screen's captions.
constexpr int TitleSlot = 126;
constexpr int SubtitleSlot = 127;
constexpr int ChooseHowSlot = 132;
constexpr int ShareCaptionSlot = 133;
constexpr int NextCaptionSlot = 139;
constexpr int TimeLapseCaptionSlot = 227;
constexpr int OpenFolderCaptionSlot = 228;

}  // namespace

GameObject& BuildShareScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "ShareScreen");
    MakeScreenBackground(engine, screen, {0.9f, 0.98f, 0.94f, 1});
    const CornerDecorations corners = MakeCorners(engine, screen, {});
    MakeHeaderButton(engine, screen, buttons::Back, "UI/icon_back", -1);
    // The reference is kept because the component needs this button later, to pin it when the
    // corners are fitted.
    GameObject& home = MakeHeaderButton(engine, screen, buttons::Home, "UI/icon_home", 1);
    MakeLabel(engine, &screen,
              {.name = "ShareTitle",
               .position = Hud(0, 4.2f),
               .size = 0.4f,
               .layer = layers::Buttons,
               .box = HeaderTitleBox,
               .xml = context.xml,
               .slot = TitleSlot});
    MakeLabel(engine, &screen,
              {.name = "ShareSubtitle",
               .position = Hud(0, 3.6f),
               .size = 0.24f,
               .layer = layers::Buttons,
               .box = {4.2f, 0.4f},  // under the header buttons, above the picture
               .xml = context.xml,
               .slot = SubtitleSlot});

    // The mat and the plane share this edge and centre, so they stay aligned if either value
    // changes. The picture reaches 2.35 to each side of its centre.
    constexpr float PlaneEdge = 4.7f;
    const Vec3 planeCentre = Hud(0, 0.8f);
    MakePictureMat(engine, &screen, planeCentre, PlaneEdge);
    GameObject& plane = engine.Scenes().CreateObject("SharePlane", &screen);
    plane.SetWorldPosition(planeCentre);
    auto& mesh = plane.AddComponent<MeshRenderer>();
    mesh.size = {PlaneEdge, PlaneEdge};
    mesh.sortingLayer = layers::Content;
    mesh.sortingOrder = 5;

    MakeLabel(engine, &screen,
              {.name = "ChooseHowToShare",
               .position = Hud(0, -2.2f),
               .size = 0.24f,
               .layer = layers::Buttons,
               .box = {4.7f, 0.56f},  // between the picture and the share buttons
               .xml = context.xml,
               .slot = ChooseHowSlot});
    // The four pills form a grid of equal cells. Centres at −1.35 and 1.35 are 2.7 apart, which
    // leaves 0.1 between pills 2.6 wide; rows at −3.0 and −4.15 are 1.15 apart, which leaves 0.2
    // between pills 0.95 high. A change to one size or position has to be carried to the others.
    MakePill(engine, &screen,
             {.name = ShareScreen::DefaultShareButtonName,
              .position = Hud(-1.35f, -3.0f),
              .size = {2.6f, 0.95f},
              .style = PillStyle::Screen,
              .icon = "UI/icon_service_share",
              .layer = layers::Buttons,
              .xml = context.xml,
              .slot = ShareCaptionSlot});
    MakePill(engine, &screen,
             {.name = ShareScreen::TimeLapseButtonName,
              .position = Hud(1.35f, -3.0f),
              .size = {2.6f, 0.95f},
              .style = PillStyle::Screen,
              .icon = "UI/icon_timelapse",
              .layer = layers::Buttons,
              .xml = context.xml,
              .slot = TimeLapseCaptionSlot});
    // The second row: the folder the shared copies go to, and the next picture.
    MakePill(engine, &screen,
             {.name = ShareScreen::OpenPicturesButtonName,
              .position = Hud(-1.35f, -4.15f),
              .size = {2.6f, 0.95f},
              .style = PillStyle::Screen,
              .icon = "UI/icon_folder",
              .layer = layers::Buttons,
              .xml = context.xml,
              .slot = OpenFolderCaptionSlot});
    MakePill(engine, &screen,
             {.name = ShareScreen::NextButtonName,
              .position = Hud(1.35f, -4.15f),
              .size = {2.6f, 0.95f},
              .style = PillStyle::Screen,
              .icon = "UI/icon_next",
              .layer = layers::Buttons,
              .xml = context.xml,
              .slot = NextCaptionSlot});

    auto& component = AddTouchComponent<ShareScreen>(screen, context);
    component.xmlParser_ = context.xml;
    // This is the address of the mesh's own material, not a copy, so a texture set by
    // SetUpShareImage appears on the plane. The plane must therefore live as long as the
    // component.
    component.sharePlaneMat = &mesh.material;
    component.homeButton = &home;
    KeepCorners(component, corners);
    // The time-lapse button plays through this pointer, and its handler ignores the tap while the
    // pointer is null.
    component.timeLapse = &BuildTimeLapsePlayer(engine, screen);
    return screen;
}

}  // namespace tinta
