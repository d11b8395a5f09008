// The fixed colours of the paint screen's standard pens and shade pens.
#include "paintscreen/PaletteColors.h"

#include <array>

namespace tinta {

namespace {

// An opaque colour from its 0xRRGGBB value.
constexpr Color32 Rgb(uint32_t hex) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255};
}

// clang-format off
// Ten tones per page, light to dark within a family, so a page reads as one family.
constexpr std::array<Color32, StandardColorCount> standardColors = {{
    // Page 0: basics, the most used colours.
    Rgb(0xE53935), Rgb(0xFB8C00), Rgb(0xFDD835), Rgb(0x8BC34A), Rgb(0x2E9E4F),
    Rgb(0x26C6DA), Rgb(0x1E88E5), Rgb(0x8E44AD), Rgb(0xF06292), Rgb(0x8D6E63),
    // Page 1: reds.
    Rgb(0xFEE4E1), Rgb(0xFFC6BF), Rgb(0xFFA69C), Rgb(0xFF8377), Rgb(0xFF574E),
    Rgb(0xEC3533), Rgb(0xCF2727), Rgb(0xAD2422), Rgb(0x8B2320), Rgb(0x6C1E1A),
    // Page 2: pinks and magentas.
    Rgb(0xFFE2EC), Rgb(0xFFC2D8), Rgb(0xFFA0C5), Rgb(0xFF78B2), Rgb(0xF05A9F),
    Rgb(0xDA428B), Rgb(0xBE3478), Rgb(0x9F2E65), Rgb(0x802952), Rgb(0x632240),
    // Page 3: oranges.
    Rgb(0xFFE6D6), Rgb(0xFFC9A6), Rgb(0xFEAB71), Rgb(0xFB8C2F), Rgb(0xE57704),
    Rgb(0xC96700), Rgb(0xAD5800), Rgb(0x934900), Rgb(0x793B00), Rgb(0x602D00),
    // Page 4: corals and peaches.
    Rgb(0xFEE9E3), Rgb(0xFED0C2), Rgb(0xFFB69F), Rgb(0xF79E82), Rgb(0xEB896B),
    Rgb(0xD87759), Rgb(0xC1694E), Rgb(0xA75E47), Rgb(0x8D5341), Rgb(0x75483A),
    // Page 5: yellows.
    Rgb(0xFFF7C5), Rgb(0xF5E68D), Rgb(0xE8D55F), Rgb(0xDCC310), Rgb(0xC9B202),
    Rgb(0xB7A202), Rgb(0xA59200), Rgb(0x938201), Rgb(0x827301), Rgb(0x706414),
    // Page 6: golds and ochres.
    Rgb(0xF5DAAD), Rgb(0xE8C78F), Rgb(0xDDB36B), Rgb(0xD19F43), Rgb(0xC38C10),
    Rgb(0xAF7C00), Rgb(0x9A6D01), Rgb(0x865E00), Rgb(0x70500D), Rgb(0x5C4314),
    // Page 7: limes.
    Rgb(0xE0FAB5), Rgb(0xC9E992), Rgb(0xB2D868), Rgb(0x9CC833), Rgb(0x89B500),
    Rgb(0x7AA100), Rgb(0x6B8D00), Rgb(0x5C7B00), Rgb(0x4E6800), Rgb(0x415608),
    // Page 8: greens.
    Rgb(0xC3FCCA), Rgb(0xA3EBAD), Rgb(0x7EDA8D), Rgb(0x55C96D), Rgb(0x24B650),
    Rgb(0x00A13F), Rgb(0x038A36), Rgb(0x00742C), Rgb(0x045F24), Rgb(0x0C4A1D),
    // Page 9: olives and forest greens.
    Rgb(0xD5E4C4), Rgb(0xBDD0A8), Rgb(0xA6BD8B), Rgb(0x8FA96D), Rgb(0x799553),
    Rgb(0x65813E), Rgb(0x546D30), Rgb(0x445927), Rgb(0x35451F), Rgb(0x263316),
    // Page 10: mints and teals.
    Rgb(0xC3F9E6), Rgb(0xA2E7D0), Rgb(0x7DD6BA), Rgb(0x52C4A5), Rgb(0x1CB290),
    Rgb(0x039C7D), Rgb(0x00866B), Rgb(0x02715A), Rgb(0x005D49), Rgb(0x094839),
    // Page 11: turquoises.
    Rgb(0xBCF8FF), Rgb(0x99E5EE), Rgb(0x6FD3DE), Rgb(0x39C1CF), Rgb(0x0BADBB),
    Rgb(0x0197A4), Rgb(0x03828D), Rgb(0x006D77), Rgb(0x005961), Rgb(0x00464C),
    // Page 12: sky blues.
    Rgb(0xD7EFFF), Rgb(0xA8DEFF), Rgb(0x7CCCFA), Rgb(0x52B9EF), Rgb(0x21A5E1),
    Rgb(0x0090C9), Rgb(0x017CAD), Rgb(0x006892), Rgb(0x035578), Rgb(0x0A425D),
    // Page 13: blues.
    Rgb(0xE0ECFF), Rgb(0xBED8FF), Rgb(0x9BC3FF), Rgb(0x77AEFF), Rgb(0x5298FF),
    Rgb(0x3082F4), Rgb(0x246FD6), Rgb(0x215DB3), Rgb(0x1F4D8F), Rgb(0x1A3C6E),
    // Page 14: indigos and navies.
    Rgb(0xD4DCFE), Rgb(0xB6C3FF), Rgb(0x99A9FF), Rgb(0x8090F5), Rgb(0x6A78E7),
    Rgb(0x5661D0), Rgb(0x454EB2), Rgb(0x363D8F), Rgb(0x272D6C), Rgb(0x191D4C),
    // Page 15: purples.
    Rgb(0xF0E6FE), Rgb(0xE1CAFE), Rgb(0xD3AEFE), Rgb(0xC590FF), Rgb(0xB475F3),
    Rgb(0xA160DF), Rgb(0x8B50C3), Rgb(0x7444A3), Rgb(0x5E3982), Rgb(0x492E65),
    // Page 16: lavenders and lilacs.
    Rgb(0xF1EBFE), Rgb(0xE3D5FF), Rgb(0xD3C2F6), Rgb(0xC4AFEC), Rgb(0xB49DE0),
    Rgb(0xA48DD0), Rgb(0x947EBB), Rgb(0x8371A4), Rgb(0x72648C), Rgb(0x625776),
    // Page 17: browns.
    Rgb(0xEDD2BC), Rgb(0xDCBBA0), Rgb(0xCDA483), Rgb(0xBD8D66), Rgb(0xAB774C),
    Rgb(0x976337), Rgb(0x805129), Rgb(0x674120), Rgb(0x4F3219), Rgb(0x392310),
    // Page 18: skin tones.
    Rgb(0xFFE5D4), Rgb(0xFCD5B5), Rgb(0xF3C4A0), Rgb(0xE8B48A), Rgb(0xD9A077),
    Rgb(0xC68A63), Rgb(0xB07550), Rgb(0x94603F), Rgb(0x784B31), Rgb(0x5C3A26),
    // Page 19: pastels.
    Rgb(0xFFC8C6), Rgb(0xFFCBAE), Rgb(0xF1D496), Rgb(0xDADD9B), Rgb(0xBAE6B1),
    Rgb(0x9AEAD4), Rgb(0x92E7F6), Rgb(0xB5DDFF), Rgb(0xD3D3FF), Rgb(0xF8C4F2),
    // Page 20: brights.
    Rgb(0xFF1744), Rgb(0xFF6D00), Rgb(0xFFEA00), Rgb(0xC6FF00), Rgb(0x00E676),
    Rgb(0x1DE9B6), Rgb(0x00B0FF), Rgb(0x2979FF), Rgb(0xD500F9), Rgb(0xF50057),
    // Page 21: greys, white to near-black.
    Rgb(0xFFFFFF), Rgb(0xE8E8E8), Rgb(0xCECECE), Rgb(0xB4B4B4), Rgb(0x989898),
    Rgb(0x7D7D7D), Rgb(0x636363), Rgb(0x4A4A4A), Rgb(0x303030), Rgb(0x1A1A1E),
}};

// One hue per page, from a pale tint through the pure hue to a deep shade.
constexpr std::array<Color32, ShadeColorCount> shadeColors = {{
    // Page 0: red shades.
    Rgb(0xFAE8E8), Rgb(0xF4CBCA), Rgb(0xEFA9A9), Rgb(0xEA8281), Rgb(0xE65250),
    Rgb(0xD63531), Rgb(0xB82C28), Rgb(0x96221F), Rgb(0x711715), Rgb(0x450A09),
    // Page 1: red-orange shades.
    Rgb(0xFDE9E7), Rgb(0xFACDC9), Rgb(0xF8AEA6), Rgb(0xF68B7C), Rgb(0xF56344),
    Rgb(0xE44B1B), Rgb(0xC43F16), Rgb(0xA03210), Rgb(0x792409), Rgb(0x4A1203),
    // Page 2: orange shades.
    Rgb(0xFEEEE7), Rgb(0xFDD8C8), Rgb(0xFDC2A4), Rgb(0xFCAA79), Rgb(0xFB943D),
    Rgb(0xEB8300), Rgb(0xC96F00), Rgb(0xA55A00), Rgb(0x7C4200), Rgb(0x4D2700),
    // Page 3: yellow shades.
    Rgb(0xFFF8E8), Rgb(0xFEF0CA), Rgb(0xFEE8A9), Rgb(0xFDE081), Rgb(0xFDDA50),
    Rgb(0xEDCA31), Rgb(0xCBAD28), Rgb(0xA68D1F), Rgb(0x7E6A15), Rgb(0x4D4109),
    // Page 4: yellow-green shades.
    Rgb(0xF4F6E8), Rgb(0xE7EBCA), Rgb(0xDAE0A8), Rgb(0xCED681), Rgb(0xC3CD4F),
    Rgb(0xB4BD2F), Rgb(0x9AA227), Rgb(0x7D841E), Rgb(0x5E6314), Rgb(0x383C08),
    // Page 5: green shades.
    Rgb(0xE9F0E9), Rgb(0xCCDDCC), Rgb(0xABCAAC), Rgb(0x86B787), Rgb(0x59A65C),
    Rgb(0x3E9642), Rgb(0x347F37), Rgb(0x29682B), Rgb(0x1C4D1E), Rgb(0x0E2D0F),
    // Page 6: teal shades.
    Rgb(0xE7EFED), Rgb(0xC8DBD7), Rgb(0xA4C6C0), Rgb(0x79B1A8), Rgb(0x3D9D90),
    Rgb(0x008C7F), Rgb(0x00776C), Rgb(0x006157), Rgb(0x004840), Rgb(0x002A25),
    // Page 7: cyan shades.
    Rgb(0xE7F1F4), Rgb(0xC8E1E7), Rgb(0xA4D0DB), Rgb(0x79C0CF), Rgb(0x3DB1C4),
    Rgb(0x00A1B5), Rgb(0x00899A), Rgb(0x00707E), Rgb(0x00535E), Rgb(0x003239),
    // Page 8: blue shades.
    Rgb(0xE7EDFA), Rgb(0xC9D7F4), Rgb(0xA6C0EF), Rgb(0x7CA8EA), Rgb(0x4490E6),
    Rgb(0x1B7FD6), Rgb(0x166CB8), Rgb(0x105796), Rgb(0x094071), Rgb(0x032545),
    // Page 9: indigo shades.
    Rgb(0xE8E9F1), Rgb(0xCBCCE1), Rgb(0xA9ACD0), Rgb(0x8288BF), Rgb(0x525DB0),
    Rgb(0x3544A0), Rgb(0x2C3988), Rgb(0x222D6F), Rgb(0x171F53), Rgb(0x0A1031),
    // Page 10: violet shades.
    Rgb(0xEEE9F1), Rgb(0xD9CCE1), Rgb(0xC2ABD1), Rgb(0xAC86C0), Rgb(0x965AB2),
    Rgb(0x853FA2), Rgb(0x71358A), Rgb(0x5B2970), Rgb(0x441D54), Rgb(0x270E32),
    // Page 11: raspberry shades.
    Rgb(0xF8E7EA), Rgb(0xF0C9CF), Rgb(0xE8A6B2), Rgb(0xE07C92), Rgb(0xDA436F),
    Rgb(0xCA1959), Rgb(0xAD134B), Rgb(0x8D0E3C), Rgb(0x6A082B), Rgb(0x410318),
}};
// clang-format on

}  // namespace

std::span<const Color32> StandardColors() {
    return standardColors;
}

std::span<const Color32> ShadeColors() {
    return shadeColors;
}

}  // namespace tinta
