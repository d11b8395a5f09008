// The bridge to the host platform: the start-up duties of the first scene, the operations other
// components call through Communication::instanca, and the host's messages by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tinta {

class GameObject;

struct CrossPromoStruct {
    int imageID = 0;
    std::string packageId;
    bool installedGames = false;
};

class Communication : public Component {
public:
    static constexpr const char* ObjectName = "Communication";
    static constexpr int SmallScreenHeight = 900;  // screens lower than this use the small pictures

    // Process-wide values (core/ProcessValues.h): they survive scene loads.
    static inline Communication* instanca = nullptr;
    static inline int numOfImages = 0;
    static inline bool smallScreen = false;
    static inline bool Chartboost = false;  // an ad overlay is shown: back keys do nothing
    static inline bool Editor = false;      // mouse input only
    static inline float verScrollPoz = 0;   // the library's scroll position
    static inline bool ucitanBaner = false;
    static inline int visinabanera = 0;  // banner height, screen pixels

    // Scene slots and fields
    GameObject* loader = nullptr;  // the loading bar, activated by StartGame
    bool preskociNative = false;
    std::string adLocationGlobal;
    std::vector<CrossPromoStruct> crossPromoStructList;  // empty: no cross promotion

    // Start-up
    void StartGame(const std::string& language);
    void LoadNextScene(const std::string& adLocation);
    // Copies every progress image into the works folders as work 0, once per installation.
    void CopyOldFinishedImages();
    // The app's language name for the system's language.
    std::string GetSystemLanguage();

    // Operations with an effect
    void Toastuj(const std::string& message);
    void _ShowAndroidToastMessage(const std::string& message);
    bool IsAppInstalled(const std::string& packageId);
    bool IsOnline();
    void QuitFromApp();
    void TurnAudioOFF(const std::string& message);
    void TurnAudioOn(const std::string& message);
    void ChartboostPrikazan(const std::string& message);
    void ChartboostSklonjen(const std::string& message);
    void PreskociNative(const std::string& message);
    bool NativeInterstitialLoaded() { return false; }

    // Hooks without effect here: a host may give them one.
    void LogFlurryEvent(const std::string&) {}
    void RateGame() {}
    void MoreGames() {}
    void FaceImageShare(const std::string&) {}
    void TwitterImageShare(const std::string&) {}
    void InstagramImageShare(const std::string&) {}
    void VKImageShare(const std::string&) {}
    void PinterestImageShare(const std::string&) {}
    void DefaultImageShare(const std::string&, const std::string&) {}
    void SaveImage(const std::string&) {}
    void TurnOnBanner() {}
    void TurnOnBannerWithDelay() {}
    void TurnOffBanner() {}
    void BannerPosition(int) {}
    void TurnOffChartboost() {}
    void ShowLoader() {}
    void HideLoader() {}
    void PrivacyPolicy() {}
    void OurWebsite() {}
    void CheckInstalledApps() {}
    void SetUpCrossPromo() {}
    void ScheudleNotif() {}
    void CancelAllNotif() {}
    void AktivanJezikIgre() {}
    void LogNoInternet() {}
    void CallEclipse(const std::string&, const std::string&) {}
    void CallEclipse2(const std::string&, const std::string&, const std::string&) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    Routine LoadSceneWithDelay();
};

}  // namespace tinta
