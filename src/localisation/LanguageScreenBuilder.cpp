/*
 * Puts together the screen's root, a pale background, the corners and a back button at the upper
 * left, then hands the root to the caller.
 */
#include "localisation/LanguageScreenBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildLanguageScreen(SceneContext& context) {
    GameObject& screen = MakeScreenRoot(context.engine, "LanguageScreen");
    MakeScreenBackground(context.engine, screen, {0.95f, 0.95f, 1.0f, 1});
    MakeCorners(context.engine, screen);
    MakeRoundButton(context.engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f,
                    layers::Buttons);
    return screen;
}

}  // namespace tinta
