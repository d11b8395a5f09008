/*
 * Builds JSON text by appending to one string in call order, placing the commas itself. Each value
 * method first calls BeforeValue, which looks at a flag left by Key and at a stack with one entry
 * per open object or array. Callers pair each Begin with its End and follow each key with one
 * value.
 */
#include "platform/io/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace tinta {

// In {"a":1,"b":2} the comma comes from Key's own String call for "b"; the values 1 and 2 only
// clear afterKey. At top level the stack is empty and no comma is written.
void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!firstInScope.empty()) {
        if (!firstInScope.back()) out += ',';
        firstInScope.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    firstInScope.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out += '}';
    // Needs an open scope, since pop_back on an empty vector is undefined.
    firstInScope.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    firstInScope.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out += ']';
    firstInScope.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    // String must run before afterKey is set, or the key itself would be taken for a value and
    // lose its comma.
    String(key);
    out += ':';
    afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare below 0x20 and pass through
    // unchanged.
    for (unsigned char c : value) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    out += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    BeforeValue();
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return *this;
    }
    char buf[32];
    // Nine significant digits restore any float but not every double: 1234567891.0 becomes
    // 1.23456789e+09.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    out += buf;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out += "null";
    return *this;
}

}  // namespace tinta
