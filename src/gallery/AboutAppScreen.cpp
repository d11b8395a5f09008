/*
 * Runs the about screen: it fills in two texts, fits the corner decorations and answers the
 * buttons for rating, website, privacy policy and music credits. The first three go through
 * Communication, while the music links go straight to the host's OpenUrl. Either service may be
 * absent, and the tap then opens nothing.
 */
#include "gallery/AboutAppScreen.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/scene/Camera.h"
#include "platform/text/TextMesh.h"

namespace tinta {

AboutAppScreen::AboutAppScreen()
    : TouchButtonComponent({.clickSound = ClickSound::EveryClick, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(RateButtonName, NameTest::Exact, [this](const std::string&) {
        if (Communication::instanca) Communication::instanca->RateGame();
        // The marker is stored on each tap, whether or not there was a Communication instance to
        // take the rating call.
        GetEngine().Prefs().SetString(keys::IzasaoRate, keys::Marker);
    });
    AddButton(WebsiteButtonName, NameTest::Exact, [](const std::string&) {
        if (Communication::instanca) Communication::instanca->OurWebsite();
    });
    AddButton(PrivacyButtonName, NameTest::Exact, [](const std::string&) {
        if (Communication::instanca) Communication::instanca->PrivacyPolicy();
    });
    AddButton(MusicAuthorButtonName, NameTest::Exact,
              [this](const std::string&) { OpenLink(KonstanteZaMenjanje::aboutAppLinkDoAutora); });
    AddButton(MusicLicenceButtonName, NameTest::Exact,
              [this](const std::string&) { OpenLink(KonstanteZaMenjanje::aboutAppLinkDoLicence); });
}

void AboutAppScreen::OnEnable() {
    TouchButtonComponent::OnEnable();
    // Both texts are fetched again at each enabling; without a label or a parser the text stays as
    // it was.
    if (aboutText && xmlParser_) aboutText->text = xmlParser_->VratiMiTekst(AboutTextId);
    FitCorners();
    if (musicCreditsText && xmlParser_)
        musicCreditsText->text = xmlParser_->VratiMiTekst(ToIndex(TextId::MusicCredits));
}

void AboutAppScreen::OnScreenResize() {
    FitCorners();
}

void AboutAppScreen::FitCorners() {
    if (HudCamera)
        FitCornersAndPin(*HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno},
                         settingsButton);
}

void AboutAppScreen::BackAction() {
    // The previous screen comes back first, and the settings dialog is then opened over it. The
    // two steps are guarded separately, so one still runs when the other's control is null.
    if (screenControl) screenControl->EnableLastScreen();
    if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
}

void AboutAppScreen::OpenLink(std::string_view url) {
    if (auto* host = GetEngine().Service<HostPlatform>()) host->OpenUrl(std::string(url));
}

}  // namespace tinta
