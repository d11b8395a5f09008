/*
 * Prepares the app in the first scene, then stays alive between the host platform and the other
 * components. Awake publishes the instance; Start does the once-per-run work and ends in
 * StartGame, which activates the loading bar, whose last step comes back as
 * LoadNextScene("Enter"). Host messages arrive by name in OnMessage and are dispatched through a
 * table. Calls towards the host fetch its service each time and do without it when there is none.
 */
#include "core/Communication.h"

#include <cctype>
#include <functional>
#include <map>

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/ProcessValues.h"
#include "core/SceneIndices.h"
#include "core/StoredKeys.h"
#include "core/text/SystemLanguage.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

const ProcessValues::Registration registration{
    {"communication", Communication::instanca},  {"numOfImages", Communication::numOfImages},
    {"smallScreen", Communication::smallScreen}, {"Chartboost", Communication::Chartboost},
    {"Editor", Communication::Editor},           {"verScrollPoz", Communication::verScrollPoz},
    {"ucitanBaner", Communication::ucitanBaner}, {"visinabanera", Communication::visinabanera},
};

}  // namespace

void Communication::Awake() {
    instanca = this;
    numOfImages = KonstanteZaMenjanje::brojSlika;
}

void Communication::OnDestroy() {
    // Cleared only by the instance it points to: if another one has already registered itself in
    // Awake, destroying this one must not take that pointer away.
    if (instanca == this) instanca = nullptr;
}

void Communication::Start() {
    Engine& engine = GetEngine();
    // The object outlives the first scene, so instanca stays valid and host messages still find
    // their receiver in the main scene.
    engine.Scenes().DontDestroyOnLoad(Object());
    Preferences& prefs = engine.Prefs();
    // These keys hold for one run only; whatever the previous run left is dropped at each start.
    for (const char* key : {keys::JednomPoSesisji, keys::BrojSherova, keys::CheckMemory})
        prefs.DeleteKey(key);
    if (auto* host = engine.Service<HostPlatform>()) host->KeepScreenOn(true);
    // A height of exactly 900 does not count as small; 899 does.
    smallScreen = engine.ScreenHeight() < SmallScreenHeight;
    // Works saved before My works existed become its first entries; the flag keeps this to one run.
    CopyOldFinishedImages();
    // Last, since activating the loader begins the countdown to the main scene; the settings and
    // copies above are done by then.
    StartGame(GetSystemLanguage());
}

void Communication::StartGame(const std::string& language) {
    Preferences& prefs = GetEngine().Prefs();
    // The user's own choice, once made, is never overwritten by the device language.
    if (!prefs.HasKey(keys::Jezik)) prefs.SetString(keys::Jezik, language);
    // Also reached when the host sends StartGame, with the message text as the language.
    if (loader) loader->SetActive(true);
}

void Communication::LoadNextScene(const std::string& adLocation) {
    adLocationGlobal = adLocation;
    // Any other location is recorded in adLocationGlobal and loads nothing.
    if (adLocation == "Enter") StartRoutine("LoadSceneWithDelay", LoadSceneWithDelay());
}

Routine Communication::LoadSceneWithDelay() {
    co_await Seconds(0.5);
    GetEngine().Scenes().LoadScene(MainSceneIndex);
}

void Communication::CopyOldFinishedImages() {
    DataFolder& data = GetEngine().Data();
    Preferences& prefs = GetEngine().Prefs();
    if (prefs.HasKey(keys::KopirajStareSlike)) return;
    // Set before the copying, so an installation without a progress folder is marked as done too
    // and later starts return early.
    prefs.SetInt(keys::KopirajStareSlike, 1);
    if (!data.FolderExists(stored::ProgressFolder(data))) return;
    for (const std::string& file : data.ListFiles(stored::ProgressFolder(data))) {
        // "…/Photo12.png" or "…/Photo5.png": one or two digits before ".png".
        if (file.size() < 6 || !std::isdigit(static_cast<unsigned char>(file[file.size() - 5]))) {
            LogLine("Skipped progress file without a picture number: " + file);
            continue;
        }
        // The size check above keeps this index in range. "Photo12.png" has '1' here and yields
        // 12; "Photo5.png" has 'o' here and yields 5.
        const bool twoDigits = std::isdigit(static_cast<unsigned char>(file[file.size() - 6]));
        const int picture =
            std::stoi(twoDigits ? file.substr(file.size() - 6, 2) : file.substr(file.size() - 5, 1));
        const std::string target = stored::FinishedPath(data, picture, 0);
        data.CreateFolder(stored::FinishedFolder(data, picture));
        // An existing work 0 is kept, never overwritten by the progress image.
        if (!data.FileExists(target)) data.Copy(file, target);
    }
}

std::string Communication::GetSystemLanguage() {
    return std::string(SystemLanguageName(GetEngine().Service<HostPlatform>()));
}

void Communication::Toastuj(const std::string& message) {
    _ShowAndroidToastMessage(message);
}

void Communication::_ShowAndroidToastMessage(const std::string& message) {
    if (auto* host = GetEngine().Service<HostPlatform>()) host->ShowToast(message);
}

bool Communication::IsAppInstalled(const std::string& packageId) {
    auto* host = GetEngine().Service<HostPlatform>();
    try {
        // No host also means "not installed".
        return host && host->IsAppInstalled(packageId);
    } catch (...) {
        return false;  // a failing lookup means "not installed"
    }
}

bool Communication::IsOnline() {
    auto* host = GetEngine().Service<HostPlatform>();
    return host && host->IsOnline();
}

void Communication::QuitFromApp() {
    // The host is asked first, then the engine; without a host the engine's request alone ends the
    // app.
    if (auto* host = GetEngine().Service<HostPlatform>()) host->Quit();
    GetEngine().RequestQuit();
}

void Communication::TurnAudioOFF(const std::string&) {
    if (auto* audio = GetEngine().Service<AudioBackend>()) audio->SetMasterVolume(0);
}

void Communication::TurnAudioOn(const std::string&) {
    if (auto* audio = GetEngine().Service<AudioBackend>()) audio->SetMasterVolume(1);
}

void Communication::ChartboostPrikazan(const std::string&) {
    Chartboost = true;
}

void Communication::ChartboostSklonjen(const std::string&) {
    Chartboost = false;
}

void Communication::PreskociNative(const std::string&) {
    preskociNative = true;
}

bool Communication::OnMessage(std::string_view method, std::string_view argument) {
    using Handler = std::function<void(Communication&, const std::string&)>;
    // Built once, at the first message. The transparent std::less<> lets find take the string_view
    // without making a string, and std::function passes the Communication as the object of each
    // member function pointer.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"Toastuj", &Communication::Toastuj},
        {"TurnAudioOFF", &Communication::TurnAudioOFF},
        {"TurnAudioOn", &Communication::TurnAudioOn},
        {"ChartboostPrikazan", &Communication::ChartboostPrikazan},
        {"ChartboostSklonjen", &Communication::ChartboostSklonjen},
        {"PreskociNative", &Communication::PreskociNative},
        {"StartGame", &Communication::StartGame},
        {"LoadNextScene", &Communication::LoadNextScene},
        {"QuitFromApp", [](Communication& c, const std::string&) { c.QuitFromApp(); }},
        // The dialog switcher lives in the main scene; the host only knows this object.
        {"LowMemoryDialog",
         [](Communication& c, const std::string& text) {
             // Where the dialog switcher is not found, the notice is dropped, yet the message
             // still counts as handled.
             if (GameObject* dialogs = c.Find(DialogsControl::ObjectName))
                 dialogs->SendMessage("LowMemoryDialog", text);
         }},
        // Host calls that have no effect in this app.
        {"BanerLoaded", [](Communication&, const std::string&) {}},
        {"NijeUcitanBaner", [](Communication&, const std::string&) {}},
        {"ShowChartboostAd", [](Communication&, const std::string&) {}},
        {"ShowOtherAds", [](Communication&, const std::string&) {}},
        {"SetupNAtiveTestingVarijantu", [](Communication&, const std::string&) {}},
        {"SetUpInstalledApps", [](Communication&, const std::string&) {}},
        {"SetUpNonInstalledApps", [](Communication&, const std::string&) {}},
        {"OpenExtern", [](Communication&, const std::string&) {}},
    };
    auto it = handlers.find(method);
    // False is for unknown names only; the names with empty handlers below the real ones are
    // accepted and return true.
    if (it == handlers.end()) return false;
    it->second(*this, std::string(argument));
    return true;
}

}  // namespace tinta
