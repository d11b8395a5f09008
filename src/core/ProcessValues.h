// The process-wide values: statics that outlive scene loads, as they outlive them in the app's one
// process. One engine is one run of the app, so each run sets them back to what the process started
// with, and the headless snapshot writes them. Both go through one list that every owner joins beside
// its values' definitions, whatever its layer, so no value can be reset and not shown, or the reverse.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tinta {

class Engine;
class JsonWriter;
struct Color;

class ProcessValues {
public:
    class Value {
    public:
        // Made at static initialisation, while `value` still holds its initialiser: what it is reset to.
        template <class T>
        Value(std::string_view name, T& value)
            : name(name),
              reset([&value, fresh = value] { value = fresh; }),
              write([&value](JsonWriter& json) { ProcessValues::Write(json, value); }) {}

        std::string_view Name() const { return name; }
        void Reset() const { reset(); }
        void Write(JsonWriter& json) const { write(json); }

    private:
        std::string_view name;  // its key in the snapshot
        std::function<void()> reset;
        std::function<void(JsonWriter&)> write;
    };

    // Joins one owner's values to the list; an owner defines one at namespace scope in its .cpp:
    //     const ProcessValues::Registration registration{{"textureNum", ScreensControl::textureNum}, …};
    struct Registration {
        Registration(std::initializer_list<Value> values);
    };

    // Every registered value, ordered by name.
    static const std::vector<Value>& All();
    // Back to a fresh process's values, at the start of each run of the app.
    static void ResetAll();
    // Each value as a field of the JSON object being written.
    static void WriteAll(JsonWriter& json);

private:
    static std::vector<Value>& List();
    static void Write(JsonWriter& json, bool value);
    static void Write(JsonWriter& json, int value);
    static void Write(JsonWriter& json, float value);
    static void Write(JsonWriter& json, const Color& value);  // [r, g, b, a]
    // An instance pointer shows only whether it is set.
    template <class T>
    static void Write(JsonWriter& json, T* value) {
        Write(json, value != nullptr);
    }
};

// Adds the shell's state (screen, dialog, every process-wide value) to the engine's snapshots.
void AddShellStateReporter(Engine& engine);

}  // namespace tinta
