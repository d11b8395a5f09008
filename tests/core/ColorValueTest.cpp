/*
 * Follows a colour through the preferences, where it is kept as Base64 text holding a type byte
 * and four floats. SetColor and GetColor run against an in-memory store, DecodeColorValue is
 * handed damaged text directly, and the Base64 functions beneath them are tested alone. Values
 * that cannot be read have to come back as transparent black.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Base64.h"
#include "core/ColorValue.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"

namespace tinta {
namespace {

TEST(ColorValue, RoundTripsThroughThePreferences) {
    auto prefs = MakeMemoryPreferences();
    SetColor(*prefs, "myColor3", {1, 0, 0, 1});
    // Type byte 0, then 1.0f (00 00 80 3F), 0, 0, 1.0f, little-endian.
    EXPECT_EQ(prefs->GetString("myColor3"), "AAAAgD8AAAAAAAAAAAAAgD8=");
    EXPECT_EQ(GetColor(*prefs, "myColor3"), (Color{1, 0, 0, 1}));
    const Color odd{0.1f, 0.25f, 0.999f, 0.5f};
    SetColor(*prefs, "recentColor0", odd);
    EXPECT_EQ(GetColor(*prefs, "recentColor0"), odd);
}

TEST(ColorValue, DamagedValuesReadAsTransparentBlackWithTheirDiagnostic) {
    const std::vector<uint8_t> tooShort{0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0};  // two floats
    const std::vector<uint8_t> oddLength{0, 0, 0, 0x80};
    const std::vector<uint8_t> wrongType{2, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F};
    // Little-endian 00 00 C0 7F is a NaN. Four of them have the right type and length, so only the
    // float values themselves can be refused.
    std::vector<uint8_t> nan{0};
    for (int i = 0; i < 4; ++i)
        for (uint8_t b : {0x00, 0x00, 0xC0, 0x7F}) nan.push_back(b);
    struct Case {
        std::string value;
        std::string diagnostic;  // "" = none
    };
    // The last value differs from a valid one in its final digit: 8 stands for 60 (111100), 9 for
    // 61 (111101). With one padding sign the low two bits carry no data and must be zero.
    const Case cases[] = {
        {EncodeBase64(tooShort), ""},
        {EncodeBase64(oddLength), "Corrupt preference file for k"},
        {"", "Corrupt preference file for k"},
        {EncodeBase64(wrongType), "k is not a Float array"},
        {EncodeBase64(nan), "Corrupt preference file for k"},
        {"not base64!", "k is not a Base64 value"},
        {"AAAAgD8AAAAAAAAAAAAAgD8", "k is not a Base64 value"},   // padding missing
        {"AAAAgD8AAAAAAAAAAAAAgD9=", "k is not a Base64 value"},  // bits after the last byte
    };
    SetLogEnabled(true);
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        const Color read = DecodeColorValue(c.value, "k");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, Color{}) << c.value;
        if (c.diagnostic.empty())
            EXPECT_EQ(log, "") << c.value;
        else
            EXPECT_NE(log.find(c.diagnostic), std::string::npos) << c.value << ": " << log;
    }
    SetLogEnabled(false);
    auto prefs = MakeMemoryPreferences();
    EXPECT_EQ(GetColor(*prefs, "absent"), Color{});
    prefs->SetInt("number", 7);
    EXPECT_EQ(GetColor(*prefs, "number"), Color{}) << "an integer is no colour";
}

TEST(ColorValue, Base64MatchesTheStandardAlphabetAndPadding) {
    const std::string text = "Tinta?>";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(EncodeBase64(bytes), "VGludGE/Pg==");
    // Lengths 0 to 7 leave 0, 1 or 2 bytes after the groups of three, so each form of padding and
    // the empty input are decoded.
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + n);
        EXPECT_EQ(DecodeBase64(EncodeBase64(part)), part);
    }
}

}  // namespace
}  // namespace tinta
