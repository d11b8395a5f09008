#include "gallery/AboutAppScreenBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildAboutAppScreen(SceneContext& context) {
    GameObject& screen = MakeScreenRoot(context.engine, "AboutAppScreen");
    MakeScreenBackground(context.engine, screen, {0.93f, 0.9f, 1.0f, 1});
    MakeCorners(context.engine, screen);
    MakeRoundButton(context.engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f,
                    layers::Buttons);
    return screen;
}

}  // namespace tinta
