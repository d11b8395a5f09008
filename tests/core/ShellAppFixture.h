// The headless app with handles on the shell's switchers, for scenario tests of the shell.
#pragma once

#include "AppFixture.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "platform/scene/GameObject.h"
#include "scenes/Scenes.h"

namespace tinta::testing {

class ShellAppTest : public AppTest {
protected:
    // Runs frames until the main scene is up (the loading bar takes about five seconds).
    void ToMainScene() {
        for (int i = 0; i < 60 * 10 && engine->Scenes().ActiveSceneIndex() != MainSceneIndex; ++i)
            runner->Frames(1);
        ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
        runner->Frames(1);  // the switchers have run their Start
    }
    void ReloadMainScene() {
        engine->Scenes().ReloadActiveScene();
        runner->Frames(2);
    }
    template <class T>
    T& Get(const char* objectName) {
        GameObject* object = engine->Scenes().Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<T>();
    }
    ScreensControl& Screens() { return Get<ScreensControl>(ScreensControl::ObjectName); }
    DialogsControl& Dialogs() { return Get<DialogsControl>(DialogsControl::ObjectName); }
};

}  // namespace tinta::testing
