// A colouring page as a phone photo of its print would give it back, and the measure of how many of
// its regions a line-art extraction gives back as regions a tap fills whole.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/io/Png.h"

namespace tinta::testing {

// The page (RGBA) printed and photographed: light falling off across the sheet, the hard shadow of
// the phone over one corner, sensor noise, a little blur and JPEG at quality 70. The JPEG file.
std::vector<uint8_t> PrintedAndPhotographed(const DecodedImage& page, uint32_t seed);

struct RegionRecovery {
    int regions = 0;    // regions of the page of at least MinRegionArea pixels
    int recovered = 0;  // of those, the ones a tap at their deepest pixel fills as one region
    double Share() const { return regions ? static_cast<double>(recovered) / regions : 0; }
};

inline constexpr int MinRegionArea = 64;  // pixels at 1024²

// Both pictures are prepared as the paint engine prepares line art. A region counts as recovered
// when the extracted region under its deepest pixel lies within it (at least 90 % of its pixels) and
// covers at least half of it: a tap there fills it, and nothing of its neighbours.
RegionRecovery MeasureRecovery(const DecodedImage& page, const std::vector<uint8_t>& extractedGrey);

}  // namespace tinta::testing
