#include "finishing/ShareScreenBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildShareScreen(SceneContext& context) {
    GameObject& screen = MakeScreenRoot(context.engine, "ShareScreen");
    MakeScreenBackground(context.engine, screen, {0.9f, 0.98f, 0.94f, 1});
    MakeCorners(context.engine, screen);
    MakeRoundButton(context.engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f,
                    layers::Buttons);
    return screen;
}

}  // namespace tinta
