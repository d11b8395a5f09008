#include "finishing/PhotoFiltersScreenBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildPhotoFiltersScreen(SceneContext& context) {
    GameObject& screen = MakeScreenRoot(context.engine, "PhotoFiltersScreen");
    MakeScreenBackground(context.engine, screen, {1.0f, 0.97f, 0.9f, 1});
    MakeCorners(context.engine, screen);
    MakeRoundButton(context.engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f,
                    layers::Buttons);
    return screen;
}

}  // namespace tinta
