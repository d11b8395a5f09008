/*
 * Collects the process-wide values in one list, kept sorted by name, that both the reset and the
 * snapshot walk. Registrations fill it during static initialisation, and each entry carries
 * closures for its own reset and writing, so the walks need not know the types. The Write
 * overloads settle how each type looks in JSON. The shell reporter puts the result in one object
 * with the screen and dialog numbers.
 */
#include "core/ProcessValues.h"

#include <algorithm>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/io/JsonWriter.h"
#include "platform/scene/GameObject.h"

namespace tinta {

std::vector<ProcessValues::Value>& ProcessValues::List() {
    // Built during static initialisation by the owners' registrations, whose order across files is
    // unknown; a function-local list exists before the first of them.
    static std::vector<Value> list;
    return list;
}

ProcessValues::Registration::Registration(std::initializer_list<Value> values) {
    std::vector<Value>& list = List();
    // Appends to what earlier owners registered, then sorts the whole list again, so it is in
    // order after each registration.
    list.insert(list.end(), values.begin(), values.end());
    // By name, so the snapshot does not change with the order the files are linked in.
    std::sort(list.begin(), list.end(), [](const Value& a, const Value& b) { return a.Name() < b.Name(); });
}

const std::vector<ProcessValues::Value>& ProcessValues::All() {
    return List();
}

void ProcessValues::ResetAll() {
    for (const Value& value : List()) value.Reset();
}

void ProcessValues::WriteAll(JsonWriter& json) {
    for (const Value& value : List()) {
        json.Key(value.Name());
        value.Write(json);
    }
}

void ProcessValues::Write(JsonWriter& json, bool value) {
    json.Bool(value);
}

void ProcessValues::Write(JsonWriter& json, int value) {
    json.Int(value);
}

void ProcessValues::Write(JsonWriter& json, float value) {
    json.Number(value);
}

void ProcessValues::Write(JsonWriter& json, const Color& value) {
    json.BeginArray();
    for (float channel : {value.r, value.g, value.b, value.a}) json.Number(channel);
    json.EndArray();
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
        // Both components are looked up anew for each snapshot, so no pointer is held across a
        // scene load; where one is not found, -1 stands for its numbers.
        const auto* screensControl = FindComponent<ScreensControl>(engine, ScreensControl::ObjectName);
        const auto* dialogsControl = FindComponent<DialogsControl>(engine, DialogsControl::ObjectName);
        json.BeginObject();
        json.Field("screen", screensControl ? screensControl->ActiveScreen() : -1);
        json.Field("dialog", dialogsControl ? dialogsControl->ActiveDialog() : -1);
        json.Field("lastOpenedScreen", screensControl ? screensControl->lastOpened : -1);
        json.Field("lastOpenedDialog", dialogsControl ? dialogsControl->lastOpened : -1);
        // The names become keys of the same object, so a registered value must not be called
        // "screen", "dialog" or the like.
        ProcessValues::WriteAll(json);
        json.EndObject();
    });
}

}  // namespace tinta
