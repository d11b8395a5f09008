/*
 * Measures how different two colours look. SrgbToLab undoes the sRGB transfer curve, goes through
 * XYZ and ends in CIE Lab; Ciede2000 compares two such values, with its three parametric weights
 * taken as 1. Hues are in degrees from 0 up to 360, so their differences and means must allow for
 * the wrap at 360.
 */
#include "core/ColourDifference.h"

#include <cmath>
#include <numbers>

namespace tinta {

namespace {

double Linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The straight part avoids the cube root's steep slope near zero. The two parts meet at Epsilon:
// Kappa * Epsilon is 8, and (8 + 16) / 116 equals the cube root, 6/29.
double LabCurve(double t) {
    constexpr double Epsilon = 216.0 / 24389;
    constexpr double Kappa = 24389.0 / 27;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Lab SrgbToLab(Color32 colour) {
    const double r = Linear(colour.r), g = Linear(colour.g), b = Linear(colour.b);
    // sRGB primaries to XYZ, each divided by the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // Y needs no divisor, as white has Y = 1.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for greyish colours: g is 0.5 at zero chroma and falls towards 0 as
    // chroma grows.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(first.b, a1), h2 = hue(second.b, a2);

    const double dL = second.l - first.l;
    const double dC = cp2 - cp1;
    // Takes the shorter way round the hue circle: from 350 to 20 the raw -330 becomes 30. If
    // either colour is grey its hue has no meaning, and the difference stays 0.
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double meanL = (first.l + second.l) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    // Averages across the wrap as well: 350 and 20 differ by more than 180, so the mean is (370 -
    // 360) / 2 = 5, not 185. With a grey colour the sum is kept, which is the other colour's hue
    // because a grey's hue is 0.
    double meanH = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH /= 2;
        else
            meanH = (h1 + h2 < 360 ? h1 + h2 + 360 : h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    // Couples chroma and hue differences in the blue region, strongest at mean hue 275, where
    // dTheta is 30. Its size stays below 2, so the product term can't outweigh the two squares
    // under the root.
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double lTerm = dL / sl, cTerm = dC / sc, hTerm = dH / sh;
    return std::sqrt(lTerm * lTerm + cTerm * cTerm + hTerm * hTerm + rt * cTerm * hTerm);
}

}  // namespace tinta
