// Every screen and dialog root carries one touch component that reaches the HUD camera and the two
// switchers; builders attach it through this, so the wiring is written once.
#pragma once

#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"

namespace tinta {

// T is a TouchButtonComponent.
template <class T>
T& AddTouchComponent(GameObject& object, const SceneContext& context) {
    T& component = object.AddComponent<T>();
    component.HudCamera = context.hudCamera;
    component.screenControl = context.screensControl;
    component.dialogCon = context.dialogsControl;
    return component;
}

// T is a full screen's component with the four corner decorations it fits.
template <class T>
void KeepCorners(T& component, const CornerDecorations& corners) {
    component.coska_goreLevo = corners.goreLevo;
    component.coska_goreDesno = corners.goreDesno;
    component.coska_doleLevo = corners.doleLevo;
    component.coska_doleDesno = corners.doleDesno;
}

}  // namespace tinta
