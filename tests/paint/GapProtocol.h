// The measure of the leak-proof fill on the library's pictures: taps at the deepest pixel of every
// region of 64 pixels and more, on the intact line art and with holes punched into its ink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinta::testing {

inline constexpr int ProtocolMinRegion = 64;       // pixels at 1024²: smaller regions get no tap
inline constexpr int ProtocolHoles = 20;           // holes punched into the ink of each picture
inline constexpr int ProtocolHoleEdge = 6;         // pixels across a hole at 1024²
inline constexpr double ProtocolTolerance = 0.05;  // of the true region's area, outside or missing

struct GapFigures {
    int taps = 0;
    int changed = 0;  // on the intact art: the closed map fills another area than the open one
    int leaks = 0;    // with holes: more than the tolerance filled in other regions
    int misses = 0;   // with holes: more than the tolerance of the region left out
};

GapFigures& operator+=(GapFigures& sum, const GapFigures& more);

// The library picture's RGBA, hardened as the paint screen prepares it; empty when it was not built.
// folder: "Images/" (large screens, 1024²) or "SmallImages/" (512²).
std::vector<uint8_t> LibraryLineArt(int picture, float hardening, int& edge,
                                    const std::string& folder = "Images/");

// The taps on the intact art, through the closed map against the open one.
GapFigures IntactAgreement(const std::vector<uint8_t>& rgba, int edge);

// The taps of the intact art on a copy with holes punched at random ink pixels (seeded), filled through
// the closed map (or the open one, the plain fill, for comparison), against the intact regions.
GapFigures PunchedHoles(const std::vector<uint8_t>& rgba, int edge, unsigned seed, bool closed = true);

}  // namespace tinta::testing
