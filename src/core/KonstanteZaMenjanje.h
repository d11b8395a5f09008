// Build constants of the app: the picture count and order, the tap threshold and the links.
#pragma once

#include <array>
#include <string_view>

namespace tinta {

struct KonstanteZaMenjanje {
    static constexpr int brojSlika = 30;  // pictures 0 … 29

    // The library order of the pictures.
    static constexpr std::array<int, brojSlika> imagesArrangeArray = [] {
        std::array<int, brojSlika> order{};
        for (int i = 0; i < brojSlika; ++i) order[i] = i;
        return order;
    }();

    static constexpr float StatickaGranicaPomeraja = 30;  // screen pixels a finger may travel in a tap
    static constexpr int nativeTestVarijanta = 1;
    // No cross-promoted apps: crossPromoAppsBundles is empty.
    static constexpr std::array<std::string_view, 0> crossPromoAppsBundles{};

    // Our own page for the music credits and the promoted app; the music is licensed under
    // Creative Commons Attribution 3.0, whose own page is the licence link.
    static constexpr std::string_view aboutAppLinkDoAutora = "https://tinta.app/credits/music";
    static constexpr std::string_view aboutAppLinkDoLicence = "https://creativecommons.org/licenses/by/3.0/";
    static constexpr std::string_view interstitialClickLink = "https://tinta.app/get";
};

}  // namespace tinta
