/*
 * Shows a finished picture and passes a numbered copy of it to the share hooks or to the host's
 * picture store. Enabling the screen runs SetUpShareImage, which sets slikaZaPrikazPath to the
 * work on show and sharePath to its copy; the tap handlers registered in the constructor read
 * sharePath later. An empty sharePath means there is nothing to share and stops both Share and
 * SaveForTheUser. Which picture and work are meant comes from the static state of ScreensControl
 * and the stored preferences.
 */
#include "finishing/ShareScreen.h"

#include "core/Communication.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "core/text/LocalisedMessage.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "finishing/PhotoFiltersScreen.h"
#include "finishing/StoredImage.h"
#include "platform/Engine.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "timelapse/TimeLapsePlayer.h"

namespace tinta {

// The handlers look up sharePath, timeLapse and Communication::instanca at the tap, not here, so
// the builder can fill the slots after construction.
ShareScreen::ShareScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(buttons::Home, NameTest::Exact, [this](const std::string&) { RestartMainScene(false); });
    AddButton("FaceShareButton", NameTest::Exact,
              [this](const std::string&) { Share(&Communication::FaceImageShare); });
    AddButton("TwitterShareButton", NameTest::Exact,
              [this](const std::string&) { Share(&Communication::TwitterImageShare); });
    AddButton("VKShareButton", NameTest::Exact,
              [this](const std::string&) { Share(&Communication::VKImageShare); });
    AddButton("InstagramButton", NameTest::Exact,
              [this](const std::string&) { Share(&Communication::InstagramImageShare); });
    AddButton("PinterestButton", NameTest::Exact,
              [this](const std::string&) { Share(&Communication::PinterestImageShare); });
    AddButton(DefaultShareButtonName, NameTest::Exact, [this](const std::string&) {
        // Saving comes before the check on Communication, so the user still gets a local copy when
        // there is no instance to call.
        SaveForTheUser();
        if (!Communication::instanca || sharePath.empty()) return;
        const std::string appName = xmlParser_ ? xmlParser_->VratiMiTekst(ToIndex(TextId::AppName)) : "";
        Communication::instanca->DefaultImageShare(sharePath, appName);
    });
    AddButton(OpenPicturesButtonName, NameTest::Exact, [this](const std::string&) { OpenSavedPictures(); });
    AddButton(NextButtonName, NameTest::Exact, [this](const std::string&) { RestartMainScene(true); });
    AddButton(TimeLapseButtonName, NameTest::Exact, [this](const std::string&) {
        if (timeLapse) timeLapse->Play(ScreensControl::textureNum);
    });
}

void ShareScreen::OnEnable() {
    DataFolder& data = GetEngine().Data();
    const std::string folder = stored::ImagesForSharingFolder(data);
    // The folder has to exist before SetUpShareImage makes the share copy.
    if (!data.FolderExists(folder)) data.CreateFolder(folder);
    TouchButtonComponent::OnEnable();
    SetUpShareImage();
    // Hidden after SetUpShareImage, so the new picture is already in place when the cover goes.
    if (GameObject* cover = Find(PhotoFiltersScreen::BlackScreenName)) cover->SetActive(false);
    FitCorners();
}

void ShareScreen::OnScreenResize() {
    FitCorners();
}

void ShareScreen::FitCorners() {
    if (HudCamera)
        pomeraj =
            FitCornersAndPin(*HudCamera, {coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno},
                             settingsButton, homeButton)
                .step;
}

void ShareScreen::SetUpShareImage() {
    Engine& engine = GetEngine();
    DataFolder& data = engine.Data();
    Preferences& prefs = engine.Prefs();
    const int picture = ScreensControl::textureNum;
    // The work the filters screen has just written: a work reopened from My works keeps its number.
    const int work = ScreensControl::fromMyWorks ? ScreensControl::textureNumFromMyWorks
                                                 : prefs.GetInt(keys::ImageNumForShare, 0);
    slikaZaPrikazPath = stored::FinishedPath(data, picture, work);

    // The preference holds the last number used: a stored 7 makes this copy 8 and is saved as 8.
    // The number advances on each activation, even when there is no work to copy.
    const int copy = prefs.GetInt(keys::IndexFinalShare, keys::IndexFinalShareDefault) + 1;
    prefs.SetInt(keys::IndexFinalShare, copy);
    const std::string copyPath = stored::ImagesForSharingPath(data, copy);
    const bool workExists = data.FileExists(slikaZaPrikazPath);
    if (!data.FileExists(copyPath) && workExists) data.Copy(slikaZaPrikazPath, copyPath);
    // Without a work there is nothing to copy, and the share buttons get no file to hand over.
    sharePath = data.FileExists(copyPath) ? copyPath : std::string();

    if (!workExists || !sharePlaneMat) return;
    // An unreadable file gives null here, and the material then keeps the texture it had.
    if (std::shared_ptr<Texture> shown = ReadStoredImage(data, slikaZaPrikazPath)) {
        sharePlaneMat->mainTexture = std::move(shown);
        engine.MarkChanged();
    }
}

// Taking the hook as a pointer to member lets the service buttons share one guard: without an
// instance or a copy, the tap does nothing.
void ShareScreen::Share(void (Communication::*hook)(const std::string&)) {
    if (Communication::instanca && !sharePath.empty()) (Communication::instanca->*hook)(sharePath);
}

void ShareScreen::SaveForTheUser() {
    auto* host = GetEngine().Service<HostPlatform>();
    if (!host || sharePath.empty()) return;
    const auto png = GetEngine().Data().Read(sharePath);
    if (!png) return;
    const std::string name = "picture-" + std::to_string(ScreensControl::textureNum);
    const std::string saved = host->SharePicture(*png, name);
    // An empty result counts as a failed save: it is logged, no toast appears, and savedPicture
    // keeps the path of the last save that worked.
    if (saved.empty()) {
        LogLine("share: cannot save a copy in " + host->SharedPicturesFolder());
        return;
    }
    savedPicture = saved;
    if (Communication::instanca)
        Communication::instanca->Toastuj(
            LocalisedMessage(*this, TextId::PictureSavedToast, "Picture saved to [path]", {{"path", saved}}));
}

void ShareScreen::OpenSavedPictures() {
    if (auto* host = GetEngine().Service<HostPlatform>()) host->OpenSharedPicturesFolder();
}

void ShareScreen::RestartMainScene(bool nextPicture) {
    // The flag is static, so it outlives the objects of the scene being reloaded; it must be set
    // before the reload. Home leaves it as it is and does not clear it.
    if (nextPicture) ScreensControl::nextImage = true;
    GetEngine().Scenes().ReloadActiveScene();
}

void ShareScreen::BackAction() {
    if (screenControl) screenControl->EnableScreen(screens::Filters);
}

Routine ShareScreen::ShareSlikeStaroInstagram() {
    DataFolder& data = GetEngine().Data();
    const std::string copyPath = stored::InstagramCopyPath(data, ScreensControl::textureNum);
    if (!data.FileExists(copyPath) && data.FileExists(slikaZaPrikazPath))
        data.Copy(slikaZaPrikazPath, copyPath);
    // The routine resumes through this object, which must still exist after the half second. The
    // path is read after the wait, so the hook gets whatever slikaZaPrikazPath holds by then.
    co_await Seconds(0.5);
    if (Communication::instanca) Communication::instanca->InstagramImageShare(slikaZaPrikazPath);
}

}  // namespace tinta
