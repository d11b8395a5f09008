/*
 * Lets the user pick a language by its flag and stores the choice by name in the preferences.
 * Enabling the screen runs CheckLanguage, which reads the stored name back to tint the flags and
 * place the marker; a flag tap runs SetLanguage, which saves the choice and has the parsers
 * switch. The flags in zastaveDrzava must be in the order of ImenaLok, as one index serves both.
 * The corner pieces are fitted on enabling and again on a resize.
 */
#include "language/LanguageScreen.h"

#include <algorithm>
#include <charconv>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/text/xmlParser.h"
#include "core/text/xmlParserVisit.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

LanguageScreen::LanguageScreen()
    : TouchButtonComponent({.clickSound = ClickSound::EveryClick, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(buttons::Home, NameTest::Exact,
              [this](const std::string&) { GetEngine().Scenes().ReloadActiveScene(); });
    AddButton(std::string(FlagButtonPrefix), NameTest::Contains,
              [this](const std::string& name) { SetLanguage(FlagIndex(name)); });
}

int LanguageScreen::FlagIndex(std::string_view buttonName) {
    if (buttonName.size() <= FlagButtonPrefix.size()) return -1;
    const std::string_view digits = buttonName.substr(FlagButtonPrefix.size());
    int index = -1;
    // The whole rest of the name must be a number in range: "3x", "-1" and a bare prefix all give
    // -1.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return index >= 0 && index < LanguageCount ? index : -1;
}

void LanguageScreen::TintFlags(int selected) {
    for (int i = 0; i < static_cast<int>(zastaveDrzava.size()); ++i) {
        if (!zastaveDrzava[i]) continue;
        if (auto* sprite = zastaveDrzava[i]->GetComponent<SpriteRenderer>())
            sprite->tint = i == selected ? Neprovidna : Providna;
    }
}

void LanguageScreen::MoveMarkerTo(const GameObject& flag) {
    if (Obelezivac) Obelezivac->SetWorldPosition(flag.WorldPosition());
}

void LanguageScreen::CheckLanguage() {
    const std::string stored =
        GetEngine().Prefs().GetString(std::string(LanguageKey), std::string(DefaultLanguage));
    int a = -1;
    const int flags = std::min(static_cast<int>(zastaveDrzava.size()), LanguageCount);
    for (int i = 0; i < flags; ++i)
        if (ImenaLok[i] == stored) a = i;
    // A stored name that matches no entry leaves a at -1: the flags all get the unselected tint
    // and the marker stays where it was.
    TintFlags(a);
    if (a < 0 || !zastaveDrzava[a]) return;
    // The new parent is set before the move, so the world position set last holds whatever the
    // change of parent did to it.
    if (Obelezivac) Obelezivac->SetParent(zastaveDrzava[a]);
    MoveMarkerTo(*zastaveDrzava[a]);
}

void LanguageScreen::SetLanguage(int jezikBroj) {
    // Catches the -1 that FlagIndex gives for a bad name, so such a tap changes nothing.
    if (jezikBroj < 0 || jezikBroj >= LanguageCount) return;
    TintFlags(jezikBroj);
    if (jezikBroj < static_cast<int>(zastaveDrzava.size()) && zastaveDrzava[jezikBroj])
        MoveMarkerTo(*zastaveDrzava[jezikBroj]);
    const std::string name(ImenaLok[jezikBroj]);
    // Saved before the parsers are called, since PromeniJezik is not passed the language.
    GetEngine().Prefs().SetString(std::string(LanguageKey), name);
    LogLine("Menja jezik na: " + name);
    if (parser) parser->PromeniJezik();
    if (parserVisit) parserVisit->PromeniJezik();
}

void LanguageScreen::FitCorners() {
    if (!HudCamera) return;
    pomeraj = FitCornersAndPin(*HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno},
                               settingsButton)
                  .step;
}

void LanguageScreen::OnEnable() {
    TouchButtonComponent::OnEnable();  // the sound player
    CheckLanguage();
    FitCorners();
}

void LanguageScreen::OnScreenResize() {
    FitCorners();
}

void LanguageScreen::Start() {
    // A parserVisit set beforehand is kept; otherwise the first one found under the scene's roots
    // is used.
    if (parserVisit) return;
    for (const auto& root : GetEngine().Scenes().Roots())
        if ((parserVisit = root->GetComponentInChildren<xmlParserVisit>())) return;
}

void LanguageScreen::BackAction() {
    if (screenControl) screenControl->EnableLastScreen();
    if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
}

}  // namespace tinta
