#include "gallery/MyWorksScreenBuilder.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScrollView.h"
#include "scenes/ScenePrefabs.h"
#include "shell/DialogsControl.h"

namespace tinta {

GameObject& BuildMyWorksScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "MyWorksScreen");
    MakeScreenBackground(engine, screen, {1.0f, 0.93f, 0.96f, 1});
    MakeCorners(engine, screen);
    MakeGalleryHeader(engine, screen, false);

    // The works list; the work boxes fill its content.
    GameObject& list = engine.Scenes().CreateObject("MyWorksScroll", &screen);
    GameObject& content = list.CreateChild("MyWorksContent");
    content.SetLocalPosition(Hud(0, 3.1f));
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.viewArea = {HudCentreX - 3, -3.7f, 6, 6.7f};
    scroll.viewHeight = 6.7f;
    scroll.contentHeight = 6.7f;
    scroll.camera = context.hudCamera;
    if (context.dialogsControl) context.dialogsControl->rectScrol[1] = &scroll;

    MakeTabBar(engine, screen, false);
    return screen;
}

}  // namespace tinta
