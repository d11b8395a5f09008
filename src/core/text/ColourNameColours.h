// The colour each entry of the colour-name tables (ColourNames/) stands for, by entry id.
// Written by tools/texttables/make_colour_names.py from the same sources as the tables.
#pragma once

#include <array>
#include <cstdint>

namespace tinta {

// 0xRRGGBB, sRGB; the trailing comment is the English name.
inline constexpr std::array<uint32_t, 60> ColourNameColours = {
    0xFFFFFF,  // White
    0x101010,  // Black
    0x8A8A8A,  // Grey
    0xC8C8C8,  // Light grey
    0x4A4A4A,  // Dark grey
    0xE02020,  // Red
    0x8B1A1A,  // Dark red
    0xFF7B70,  // Light red
    0xC0143C,  // Crimson
    0xFF8FB8,  // Pink
    0xFFD6E4,  // Pale pink
    0xF0509A,  // Hot pink
    0xD020A0,  // Magenta
    0x7A2458,  // Plum
    0xFF7F60,  // Coral
    0xF8A488,  // Salmon
    0xFFCBA8,  // Peach
    0xFF9020,  // Orange
    0xC85A00,  // Dark orange
    0xFFB870,  // Light orange
    0xFFE020,  // Yellow
    0xFFF5B0,  // Pale yellow
    0xF0F060,  // Lemon yellow
    0xC8A010,  // Mustard
    0xF0C028,  // Golden yellow
    0xB8801C,  // Ochre
    0xA8D830,  // Lime green
    0x98E080,  // Light green
    0x30A040,  // Green
    0x1C5A28,  // Dark green
    0x7A7A1A,  // Olive green
    0xA0EAC8,  // Mint green
    0x60B030,  // Grass green
    0x108080,  // Teal
    0x30D0C8,  // Turquoise
    0x20A070,  // Emerald green
    0x70C0F0,  // Sky blue
    0xA8D4F8,  // Light blue
    0x2070E0,  // Blue
    0x1A2A90,  // Dark blue
    0x101848,  // Navy blue
    0x8898A8,  // Grey blue
    0x3A2A80,  // Indigo
    0x8A50D0,  // Violet
    0x7A2A90,  // Purple
    0xC8A8E8,  // Lilac
    0xE4DAF6,  // Lavender
    0x4A1A5A,  // Dark purple
    0x8A5030,  // Brown
    0x4A2A18,  // Dark brown
    0xB8845A,  // Light brown
    0xE8D8B8,  // Beige
    0xFFF8E0,  // Cream
    0xD8C090,  // Sand
    0xA8401A,  // Rust
    0xB0A870,  // Khaki
    0x6A1838,  // Wine red
    0xD8F4C8,  // Pale green
    0xE0F0FF,  // Pale blue
    0xC88898,  // Dusty pink
};

}  // namespace tinta
