/*
 * Stores a colour as text in the preferences and reads it back. Writing goes from floats to tagged
 * bytes to Base64: 17 bytes become 24 characters. Reading undoes these steps and checks each layer
 * before touching the next, falling back to the all-zero colour, so callers can't tell damage from
 * a stored transparent black.
 */
#include "core/ColorValue.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Base64.h"
#include "platform/FloatBits.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"

namespace tinta {

namespace {

constexpr uint8_t FloatArrayType = 0;

// Shifting fixes the byte order whatever the machine's own is: 1.0f has the bits 0x3F800000 and is
// written as 00 00 80 3F.
void PutFloat(std::vector<uint8_t>& out, float value) {
    const uint32_t bits = FloatBits(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// The caller must make sure that four bytes exist from at onwards; nothing is checked here.
float GetFloat(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= uint32_t{bytes[at + k]} << (8 * k);
    return FloatFromBits(bits);
}

}  // namespace

std::string EncodeColorValue(Color color) {
    std::vector<uint8_t> bytes{FloatArrayType};
    for (float channel : {color.r, color.g, color.b, color.a}) PutFloat(bytes, channel);
    return EncodeBase64(bytes);
}

Color DecodeColorValue(const std::string& value, const std::string& key) {
    const auto bytes = DecodeBase64(value);
    if (!bytes) {
        LogLine(key + " is not a Base64 value");
        return {};
    }
    // Also catches the empty value: its length minus 1 is no multiple of 4 either.
    if (bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        LogLine("Corrupt preference file for " + key);
        return {};
    }
    if ((*bytes)[0] != FloatArrayType) {
        LogLine(key + " is not a Float array");
        return {};
    }
    // An array of fewer than four floats gives the zero colour, while a longer one is accepted and
    // its first four are used.
    if (bytes->size() < 1 + 4 * 4) return {};
    std::array<float, 4> c{};
    for (size_t i = 0; i < 4; ++i) c[i] = GetFloat(*bytes, 1 + 4 * i);
    // A NaN or infinite channel has no colour to show; treat it like any damaged value.
    for (float channel : c)
        if (!std::isfinite(channel)) {
            LogLine("Corrupt preference file for " + key);
            return {};
        }
    return {c[0], c[1], c[2], c[3]};
}

void SetColor(Preferences& prefs, const std::string& key, Color color) {
    prefs.SetString(key, EncodeColorValue(color));
}

Color GetColor(const Preferences& prefs, const std::string& key) {
    // A key that was never set is normal, so it returns before the decoder can log it as damaged.
    if (!prefs.HasKey(key)) return {};
    return DecodeColorValue(prefs.GetString(key), key);
}

}  // namespace tinta
