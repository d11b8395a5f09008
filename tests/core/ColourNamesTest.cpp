/*
 * Tests the naming of colours from the bottom up: first the distance formula and the conversion
 * from sRGB to Lab, then the names found for given colours. The name tests keep one preference
 * store and one set of resources, and change only the stored language between lookups.
 */
#include "core/ColourNames.h"

#include <gtest/gtest.h>

#include "core/ColourDifference.h"
#include "core/StoredKeys.h"
#include "platform/io/Preferences.h"
#include "platform/io/Resources.h"

namespace tinta {
namespace {

// Pairs from the CIEDE2000 test data of Sharma, Wu and Dalal (2005), with their published ΔE00:
// hue around 0°/360°, the mean-hue branch, near-neutral and very dark colours.
TEST(ColourDifference, Ciede2000MatchesThePublishedTestPairs) {
    // The fourth and fifth pairs differ only in the second b, 0.0009 against 0.0011. That carries
    // the hue difference across 180°, where the formula takes the mean hue from the other side,
    // and the distance jumps from 7.1792 to 7.2195.
    struct Pair {
        Lab first, second;
        double deltaE;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& p : pairs) {
        // The published distances have four decimals, so 5e-5 is half a unit of the last one.
        EXPECT_NEAR(Ciede2000(p.first, p.second), p.deltaE, 5e-5) << p.deltaE;
        // The distance has to be the same both ways, which a sign slip in the hue terms would
        // break.
        EXPECT_NEAR(Ciede2000(p.second, p.first), p.deltaE, 5e-5) << "swapped " << p.deltaE;
    }
    const Lab white = SrgbToLab({255, 255, 255, 255});
    EXPECT_NEAR(white.l, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
    EXPECT_NEAR(white.b, 0, 1e-3);
}

TEST(ColourNames, KnownColoursGetTheirNamesInSeveralLanguages) {
    const Resources resources;
    auto prefs = MakeMemoryPreferences();
    struct Case {
        Color32 colour;
        const char* language;
        const char* name;
    } cases[] = {
        {{139, 0, 0, 255}, "Engleski", "Dark red"},
        {{135, 206, 235, 255}, "Engleski", "Sky blue"},
        {{255, 214, 228, 255}, "Engleski", "Pale pink"},
        {{250, 250, 250, 255}, "Engleski", "White"},
        {{135, 206, 235, 255}, "Nemacki", "Himmelblau"},
        {{139, 0, 0, 255}, "Francuski", "Rouge foncé"},
        {{255, 214, 228, 255}, "Spanski", "Rosa pálido"},
        {{20, 30, 80, 255}, "Ruski", "Тёмно-синий"},
        {{255, 165, 0, 255}, "Japanski", "オレンジ"},
        {{34, 139, 34, 255}, "Kineski", "綠色"},
        // A table that cannot be read falls back to English.
        {{255, 224, 40, 255}, "Klingonski", "Yellow"},
    };
    for (const Case& c : cases) {
        // The store is shared by the cases, so each lookup has to follow the language set just
        // before it. A name kept from an earlier case would show up here, as several colours recur
        // in another language.
        prefs->SetString(keys::Jezik, c.language);
        EXPECT_EQ(ColourName(*prefs, resources, c.colour), c.name) << c.language;
    }
}

}  // namespace
}  // namespace tinta
