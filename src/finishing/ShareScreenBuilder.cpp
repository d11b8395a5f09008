#include "finishing/ShareScreenBuilder.h"

#include "core/ui/ScenePrefabs.h"
#include "finishing/FinishingPrefabs.h"
#include "finishing/ShareScreen.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// Text slots of the screen's captions.
constexpr int TitleSlot = 126;
constexpr int SubtitleSlot = 127;
constexpr int ChooseHowSlot = 132;
constexpr int ShareCaptionSlot = 133;
constexpr int NextCaptionSlot = 139;
constexpr int OpenFolderCaptionSlot = 219;

}  // namespace

GameObject& BuildShareScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "ShareScreen");
    MakeScreenBackground(engine, screen, {0.9f, 0.98f, 0.94f, 1});
    MakeCorners(engine, screen);
    PinCorners(screen);
    MakeRoundButton(engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f, layers::Buttons);
    GameObject& home = MakeRoundButton(engine, &screen, "HomeButton", "UI/icon_home", Hud(2.0f, 4.15f), 0.95f,
                                       layers::Buttons);
    MakeCaption(engine, &screen, "ShareTitle", Hud(0, 4.2f), 0.4f, context.xml, TitleSlot);
    MakeCaption(engine, &screen, "ShareSubtitle", Hud(0, 3.6f), 0.24f, context.xml, SubtitleSlot);

    constexpr float PlaneEdge = 4.7f;
    const Vec3 planeCentre = Hud(0, 0.8f);
    MakePictureMat(engine, &screen, planeCentre, PlaneEdge);
    GameObject& plane = engine.Scenes().CreateObject("SharePlane", &screen);
    plane.SetWorldPosition(planeCentre);
    auto& mesh = plane.AddComponent<MeshRenderer>();
    mesh.size = {PlaneEdge, PlaneEdge};
    mesh.sortingLayer = layers::Content;
    mesh.sortingOrder = 5;

    MakeCaption(engine, &screen, "ChooseHowToShare", Hud(0, -2.2f), 0.24f, context.xml, ChooseHowSlot);
    MakePillButton(engine, &screen, "DefaultShareButton", "UI/icon_service_share", Hud(-1.35f, -3.0f),
                   {2.6f, 0.95f}, context.xml, ShareCaptionSlot);
    MakePillButton(engine, &screen, "OpenPicturesButton", "UI/icon_folder", Hud(1.35f, -3.0f), {2.6f, 0.95f},
                   context.xml, OpenFolderCaptionSlot);
    MakePillButton(engine, &screen, "NextButton", "UI/icon_next", Hud(0, -4.15f), {3.0f, 0.95f}, context.xml,
                   NextCaptionSlot);

    auto& component = screen.AddComponent<ShareScreen>();
    component.HudCamera = context.hudCamera;
    component.screenControl = context.screensControl;
    component.dialogCon = context.dialogsControl;
    component.xmlParser_ = context.xml;
    component.sharePlaneMat = &mesh.material;
    component.homeButton = &home;
    component.coska_goreLevo = screen.FindDescendant("coska_goreLevo");
    component.coska_goreDesno = screen.FindDescendant("coska_goreDesno");
    component.coska_doleLevo = screen.FindDescendant("coska_doleLevo");
    component.coska_doleDesno = screen.FindDescendant("coska_doleDesno");
    return screen;
}

}  // namespace tinta
