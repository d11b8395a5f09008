// The settings dialog (dialog 1): a stack of buttons whose card fits the buttons shown, the music
// switch, the way to the tutorial, credits, language screen and the clear-palette confirmation, and the
// flag and name of the current language.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/text/LanguageList.h"
#include "core/ui/TouchButtonComponent.h"
#include "platform/Math.h"

namespace tinta {

class GameObject;
class TextMesh;

class SettingsDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests (the close button is buttons::Close).
    static constexpr const char* CreditsButtonName = "CreditsButton";
    static constexpr const char* RateButtonName = "RateButton";
    static constexpr const char* MoreGamesButtonName = "MoreGamesButton";
    static constexpr const char* ResetColorsButtonName = "ResetColorsButton";
    static constexpr const char* MusicButtonName = "MusicButton";
    static constexpr const char* TutorialButtonName = "TutorialButton";
    static constexpr const char* LanguageButtonName = "LanguageButton";

    // Stack candidates by list position in `buttons`; 1 is not stacked.
    static constexpr int RatePosition = 0;
    static constexpr int MoreGamesPosition = 2;
    static constexpr int AlwaysShownPosition = 3;
    static constexpr int MusicPosition = 4;
    static constexpr int TutorialPosition = 5;
    static constexpr int LanguagePosition = 6;
    static constexpr int ButtonPositions = 7;

    bool music = false;                       // read from "MusicON" on every opening
    std::array<GameObject*, 2> musicOnOff{};  // 0 shown while music is on, 1 while it is off
    static constexpr const std::array<std::string_view, LanguageCount>& ImenaLok = tinta::ImenaLok;
    static constexpr const std::array<std::string_view, LanguageCount>& Imena = LanguageDisplayNames;
    TextMesh* imeJezika = nullptr;  // both show the current language's display name
    TextMesh* imeJezika1 = nullptr;
    std::vector<GameObject*> flags;  // one icon per language, in language-list order
    std::vector<Vec3> pozBut;        // local positions of the stack places, top first
    std::array<GameObject*, ButtonPositions> buttons{};
    int inActiveNum = 0;  // candidates the layout hid
    int activeNum = 0;    // buttons the layout showed
    bool moregames = false;
    bool musicB = true;
    bool tutB = true;
    bool langB = true;
    std::vector<GameObject*> backgrounds;    // entry k fits k + 1 stacked buttons
    std::vector<Vec3> unlockHolderPosition;  // local position of `holder` for k + 1 buttons
    // The card with its buttons: the object the layout places. The dialog's own object keeps the shade
    // over the whole screen.
    GameObject* holder = nullptr;
    bool pauza = false;  // set once run; a return from the background lays the stack out again

    SettingsDialog();

    void SetUpButtons();
    void ToogleMusicButton();
    void SetUpLanguageIco();

    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

protected:
    void BackAction() override;

private:
    void PlaceStacked(int position, bool shown);
};

}  // namespace tinta
