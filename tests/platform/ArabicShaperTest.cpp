#include "platform/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include "platform/text/internal/TextRasterizerUtf8.h"

namespace tinta {
namespace {

struct ShapeCase {
    const char* what;
    const char* logical;
    std::u32string display;  // worked out by hand from the joining rules
};

// كتاب: kaf initial, teh medial, alef final; beh after alef stands alone.
// سلام: seen initial, lam + alef as the final lam-alef ligature, meem alone after alef.
const ShapeCase shapeCases[] = {
    {"joins initial, medial, final and isolated forms, right to left", "كتاب", U"\uFE8F\uFE8E\uFE98\uFEDB"},
    {"forms the final lam-alef ligature and drops harakat", "سَلَام", U"\uFEE1\uFEFC\uFEB3"},
    {"forms the isolated lam-alef ligature", "لا", U"\uFEFB"},
    {"turns digits Arabic-Indic and keeps numbers left to right", "سلام 12",
     U"\u0661\u0662 \uFEE1\uFEFC\uFEB3"},
    {"keeps a Latin word in its own order", "كتاب abc", U"abc \uFE8F\uFE8E\uFE98\uFEDB"},
    {"mirrors brackets", "(كتاب)", U"(\uFE8F\uFE8E\uFE98\uFEDB)"},
    {"reorders each line on its own", "من\nكتاب", U"\uFEE6\uFEE3\n\uFE8F\uFE8E\uFE98\uFEDB"},
    {"leaves empty text empty", "", U""},
};

TEST(ArabicShaper, ShapesToDisplayForms) {
    for (const ShapeCase& c : shapeCases) {
        EXPECT_EQ(DecodeUtf8(ShapeArabic(c.logical)), c.display) << c.what;
    }
}

TEST(ArabicShaper, TruncatedUtf8BecomesReplacementCharacter) {
    EXPECT_EQ(DecodeUtf8(ShapeArabic("\xD9")), U"\uFFFD");
}

}  // namespace
}  // namespace tinta
