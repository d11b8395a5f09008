/*
 * Finds the name of a colour by measuring its CIEDE2000 distance to each reference colour and
 * using the index of the closest as the entry id in the current language's table. The order of
 * ColourNameColours therefore has to match the entry ids of the tables. The references are
 * converted to Lab once, on first use, and shared by later calls.
 */
#include "core/ColourNames.h"

#include <array>
#include <limits>

#include "core/ColourDifference.h"
#include "core/text/ColourNameColours.h"
#include "core/text/LanguageList.h"
#include "core/text/TextTable.h"
#include "platform/text/ArabicShaper.h"

namespace tinta {

namespace {

const std::array<Lab, ColourNameColours.size()>& ReferenceLabs() {
    static const auto labs = [] {
        std::array<Lab, ColourNameColours.size()> out{};
        for (size_t i = 0; i < out.size(); ++i) {
            // Packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
            const uint32_t rgb = ColourNameColours[i];
            out[i] = SrgbToLab({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
        }
        return out;
    }();
    return labs;
}

}  // namespace

int NearestColourName(Color32 colour) {
    const Lab lab = SrgbToLab(colour);
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    const auto& labs = ReferenceLabs();
    for (size_t i = 0; i < labs.size(); ++i) {
        const double d = Ciede2000(lab, labs[i]);
        // Strictly less, so of two equally near references the lower index wins.
        if (d < best) best = d, nearest = static_cast<int>(i);
    }
    return nearest;
}

std::string ColourName(const Preferences& preferences, const Resources& resources, Color32 colour) {
    const CurrentTable current = LoadCurrentTable(preferences, resources, ColourNamesFolder);
    const std::string& name = current.table.Text(NearestColourName(colour));
    return current.language == ArabicLanguage ? ShapeArabic(name) : name;
}

}  // namespace tinta
