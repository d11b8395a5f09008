// The language screen (screen 5): one flag per language; a tap stores the language and switches every
// text slot of the main scene to it. The flag of the stored language is marked.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/text/LanguageList.h"
#include "core/ui/TouchButtonComponent.h"
#include "platform/Math.h"

namespace tinta {

class GameObject;
class xmlParser;
class xmlParserVisit;

class LanguageScreen : public TouchButtonComponent {
public:
    static constexpr std::string_view FlagButtonPrefix = "FlagButton";  // followed by the language index

    GameObject* Obelezivac = nullptr;        // the marker on the selected flag
    std::vector<GameObject*> zastaveDrzava;  // flags in language-list order, at most 26
    Color Providna{1, 1, 1, 0.45f};          // tint of the flags not selected
    Color Neprovidna{1, 1, 1, 1};            // tint of the selected flag
    static constexpr const std::array<std::string_view, LanguageCount>& ImenaLok = tinta::ImenaLok;
    xmlParser* parser = nullptr;
    xmlParserVisit* parserVisit = nullptr;  // found in the scene when first run, if not set
    float pomeraj = 0;                      // one tenth of the usable width, world units
    GameObject* settingsButton = nullptr;   // pinned one tenth of the usable width from the left
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;

    LanguageScreen();

    void CheckLanguage();
    // Selects, stores and applies language `jezikBroj`; an index outside the list is ignored.
    void SetLanguage(int jezikBroj);

    // The language index written after "FlagButton" in a button name, or -1.
    static int FlagIndex(std::string_view buttonName);

    void OnEnable() override;
    void OnScreenResize() override;
    void Start() override;

protected:
    void BackAction() override;

private:
    void TintFlags(int selected);
    void MoveMarkerTo(const GameObject& flag);
    void FitCorners();
};

}  // namespace tinta
