/*
 * Builds a hidden overlay and returns the player that controls it. The player component sits on a
 * holder object under the screen, while everything visible hangs from a child view. Only that view
 * is switched off, at the end, so the holder with its component keeps its own active state.
 */
#include "timelapse/TimeLapsePlayerBuilder.h"

#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "timelapse/TimeLapsePlayer.h"

namespace tinta {

TimeLapsePlayer& BuildTimeLapsePlayer(Engine& engine, GameObject& screen) {
    GameObject& holder = engine.Scenes().CreateObject("TimeLapsePlayer", &screen);
    auto& player = holder.AddComponent<TimeLapsePlayer>();
    constexpr float Cover = 40;  // world units: the shade covers landscape screens too
    constexpr float PlaneEdge = 4.7f;
    constexpr Color Veil{1, 1, 1, 0.94f};
    const Vec3 centre = Hud(0, 0.8f);
    GameObject& view = engine.Scenes().CreateObject(TimeLapsePlayer::ViewName, &holder);
    view.SetWorldPosition({centre.x, centre.y, -2});
    // The collider has the same 40-unit edge as the shade, so the area that takes hits matches the
    // area that is veiled.
    view.AddComponent<BoxCollider>(Vec3{}, Vec3{Cover, Cover, 0.01f});
    const Vec3 front{centre.x, centre.y, -2};
    MakeRect(engine, &view,
             {.name = "Shade",
              .tint = Veil,
              .position = front,
              .size = {Cover, Cover},
              .layer = layers::DialogShade});
    MakeShadeBeside(engine, view, "ShadeBeside", Veil);
    MakeRect(engine, &view,
             {.name = "Mat",
              .position = front,
              .size = {PlaneEdge + 0.2f, PlaneEdge + 0.2f},
              .layer = layers::Dialog});
    GameObject& plane = engine.Scenes().CreateObject("Plane", &view);
    // Mat and picture share this centre, so the mat's 4.9 edge against the picture's 4.7 leaves a
    // white border of 0.1 on each side. Order 1 within the shared layer draws the picture above
    // the mat.
    plane.SetWorldPosition({centre.x, centre.y, -2});
    auto& mesh = plane.AddComponent<MeshRenderer>();
    mesh.size = {PlaneEdge, PlaneEdge};
    mesh.sortingLayer = layers::Dialog;
    mesh.sortingOrder = 1;
    player.view = &view;
    // This points into the mesh component, so it holds only as long as the plane keeps that
    // component.
    player.planeMat = &mesh.material;
    view.SetActive(false);
    return player;
}

}  // namespace tinta
