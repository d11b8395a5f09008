// The about screen (screen 9): the about text, the music credits with their two links, and the rate,
// website and privacy buttons; going back returns to the last main screen with the settings open.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class GameObject;
class TextMesh;
class xmlParser;

class AboutAppScreen : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* MusicAuthorButtonName = "Author";
    static constexpr const char* MusicLicenceButtonName = "MusicLicence";
    static constexpr const char* RateButtonName = "RateThisAppButton";
    static constexpr const char* WebsiteButtonName = "OurWebsiteButton";
    static constexpr const char* PrivacyButtonName = "PrivacyPolicyButton";
    static constexpr int AboutTextId = 94;

    // Scene slots
    TextMesh* aboutText = nullptr;
    TextMesh* musicCreditsText = nullptr;
    GameObject* settingsButton = nullptr;  // here the back button, pinned like the settings buttons
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    xmlParser* xmlParser_ = nullptr;

    AboutAppScreen();

    void OnEnable() override;
    void OnScreenResize() override;

protected:
    void BackAction() override;

private:
    void FitCorners();
    void OpenLink(std::string_view url);
};

}  // namespace tinta
