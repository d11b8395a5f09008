#include "gallery/LibraryScreenBuilder.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScrollView.h"
#include "scenes/ScenePrefabs.h"
#include "shell/DialogsControl.h"

namespace tinta {

GameObject& BuildLibraryScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "LibraryScreen");
    MakeScreenBackground(engine, screen, {0.87f, 0.95f, 1.0f, 1});
    MakeCorners(engine, screen);
    MakeGalleryHeader(engine, screen, true);

    // The list between header and tab bar; the picture boxes fill its content.
    GameObject& list = engine.Scenes().CreateObject("LibraryScroll", &screen);
    GameObject& content = list.CreateChild("LibraryContent");
    content.SetLocalPosition(Hud(0, 3.1f));
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.viewArea = {HudCentreX - 3, -3.7f, 6, 6.7f};
    scroll.viewHeight = 6.7f;
    scroll.contentHeight = 6.7f;
    scroll.camera = context.hudCamera;
    if (context.dialogsControl) context.dialogsControl->rectScrol[0] = &scroll;

    MakeTabBar(engine, screen, true);
    return screen;
}

}  // namespace tinta
