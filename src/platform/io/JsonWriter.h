// A small streaming JSON writer for state snapshots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tinta {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view value);
    JsonWriter& Int(int64_t value);
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Key and value in one call.
    JsonWriter& Field(std::string_view key, std::string_view value) { return Key(key).String(value); }
    // Without this overload a string literal would pick the bool one, because pointer to bool is a
    // standard conversion and string_view a user-defined one.
    JsonWriter& Field(std::string_view key, const char* value) { return Key(key).String(value); }
    // An int converts equally well to int64_t, double and bool, so without this overload the call
    // would be ambiguous.
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, int64_t value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, double value) { return Key(key).Number(value); }
    JsonWriter& Field(std::string_view key, bool value) { return Key(key).Bool(value); }

    // Refers to the live buffer, which later calls extend; it is complete JSON once each scope is
    // closed.
    const std::string& Text() const { return out; }

private:
    void BeforeValue();
    std::string out;
    // Innermost scope last; true until its first key or element is written.
    std::vector<bool> firstInScope;
    bool afterKey = false;
};

}  // namespace tinta
