#include "core/ProcessValues.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "platform/Engine.h"
#include "platform/io/JsonWriter.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void ResetProcessValues() {
    ScreensControl::ResetProcessValues();
    DialogsControl::ResetProcessValues();
    Communication::ResetProcessValues();
}

namespace {

template <class T>
T* FindComponent(Engine& engine, const char* objectName) {
    GameObject* object = engine.Scenes().Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void AddShellStateReporter(Engine& engine) {
    engine.AddStateReporter("shell", [&engine](JsonWriter& json) {
        const auto* screensControl = FindComponent<ScreensControl>(engine, ScreensControl::ObjectName);
        const auto* dialogsControl = FindComponent<DialogsControl>(engine, DialogsControl::ObjectName);
        json.BeginObject();
        json.Field("screen", screensControl ? screensControl->ActiveScreen() : -1);
        json.Field("dialog", dialogsControl ? dialogsControl->ActiveDialog() : -1);
        json.Field("dialogActive", DialogsControl::dialogActive);
        json.Field("lastOpenedScreen", screensControl ? screensControl->lastOpened : -1);
        json.Field("lastOpenedDialog", dialogsControl ? dialogsControl->lastOpened : -1);
        json.Field("textureNum", ScreensControl::textureNum);
        json.Field("textureCat", ScreensControl::textureCat);
        json.Field("textureNumFromMyWorks", ScreensControl::textureNumFromMyWorks);
        json.Field("nextImage", ScreensControl::nextImage);
        json.Field("fromMyWorks", ScreensControl::fromMyWorks);
        json.Field("fromProgressDialog", ScreensControl::fromProgressDialog);
        json.Field("continueProgress", ScreensControl::continueProgress);
        json.Field("numOfImages", Communication::numOfImages);
        json.Field("smallScreen", Communication::smallScreen);
        json.Field("Chartboost", Communication::Chartboost);
        json.Field("Editor", Communication::Editor);
        json.Field("verScrollPoz", static_cast<double>(Communication::verScrollPoz));
        json.Field("ucitanBaner", Communication::ucitanBaner);
        json.Field("visinabanera", Communication::visinabanera);
        json.Field("communication", Communication::instanca != nullptr);
        json.EndObject();
    });
}

}  // namespace tinta
