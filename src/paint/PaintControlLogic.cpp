// Opening a picture on the plane, preparing its line art, saving, resetting and finishing.
#include "paint/PaintControlLogic.h"

#include <algorithm>
#include <cstdint>

#include "core/Communication.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/MyPictures.h"
#include "core/PaintSession.h"
#include "core/StoredKeys.h"
#include "core/text/LocalisedMessage.h"
#include "core/text/TextIds.h"
#include "paint/PaintScreenHooks.h"
#include "paint/PaintStore.h"
#include "paint/PlaneView.h"
#include "paint/TextureFit.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// English, for a run whose text tables cannot answer.
constexpr const char* SaveFailedToast = "Could not save your picture: the disk may be full.";
constexpr float SmallScreenHardening = 0.85f;  // small pictures have thinner, lighter lines
constexpr float LargeScreenHardening = 0.4f;

}  // namespace

UndoHistory& PaintControlLogic::History() {
    if (!history) history = std::make_unique<UndoHistory>(GetEngine().Data());
    return *history;
}

int PaintControlLogic::Picture() const {
    return session ? session->TextureNum() : 0;
}

std::shared_ptr<Texture> PaintControlLogic::PlaneTexture() const {
    auto* renderer = paintPlane ? paintPlane->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->material.mainTexture : nullptr;
}

std::shared_ptr<const Texture> PaintControlLogic::Colouring() const {
    return pictureOpen ? PlaneTexture() : nullptr;
}

void PaintControlLogic::ShowOnPlane(std::shared_ptr<Texture> texture) {
    if (auto* renderer = paintPlane ? paintPlane->GetComponent<MeshRenderer>() : nullptr)
        renderer->material.mainTexture = texture;
    hitTex = std::move(texture);
    if (hitTex) hitTex->Apply();
}

std::optional<std::string> PaintControlLogic::LibraryPictureResource(int picture) const {
    if (picture < 0 || picture >= KonstanteZaMenjanje::brojSlika) return std::nullopt;
    return PictureResource(picture, session && session->SmallScreen());
}

std::shared_ptr<Texture> PaintControlLogic::LoadPictureResource(int picture) const {
    if (mypictures::IsOwn(picture)) return LoadOwnPicture(picture);
    const std::optional<std::string> resource = LibraryPictureResource(picture);
    if (!resource) return nullptr;
    std::shared_ptr<Texture> texture = GetEngine().Assets().LoadTexture(*resource);
    if (texture) ConvertToRgba(*texture);
    return texture;
}

// An own picture's line art is kept at 1024²; a small screen paints it at the small pictures' size.
std::shared_ptr<Texture> PaintControlLogic::LoadOwnPicture(int picture) const {
    DataFolder& data = GetEngine().Data();
    auto texture = std::make_shared<Texture>(0, 0);
    if (!LoadPngFile(data, stored::MyPicturePath(data, picture), *texture)) return nullptr;
    ConvertToRgba(*texture);
    const int edge = session && session->SmallScreen() ? 512 : 1024;
    if (texture->Width() != edge || texture->Height() != edge) ResampleTo(*texture, edge, edge);
    return texture;
}

void PaintControlLogic::OnEnable() {
    Preferences& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(keys::JednomPoSesisji)) {
        prefs.SetString(keys::JednomPoSesisji, keys::Marker);
        if (GameObject* gplay = Find("GPlay")) gplay->SendMessage("ProveriSignIn");
    }
}

void PaintControlLogic::StopPictureRoutines() {
    // A routine of the previous opening must not write that picture's pixels into this one's files.
    for (const char* name : {"SetUpImage", "AddTextureToMat", "EndSeedFillCor", "AddToUndoF", "UndoCor",
                             "RedoCor", "WhatsLeftCor"})
        StopRoutine(name);
    doUndo = false;
    waitingForPicture = false;
    ShowLoadingPicture(false);
    for (GameObject* ring : pulseRings) ring->SetActive(false);
    regionsLeft = {};
    whatsLeftOffered = false;
    whatsLeftTexture = nullptr;
    whatsLeftNext = 0;
}

void PaintControlLogic::SetUpPaintPlane(const std::string& source) {
    canClick = false;
    imageSize = session && session->SmallScreen() ? 512 : 1024;
    if (rtCamera) rtCamera->orthographicSize = WholePictureZoom;
    MaxZoom = 1;
    if (plane) {
        plane->SetLocalPosition({0, 0, 0});
        plane->SetLocalScale({1, 1, 1});
    }
    StopPictureRoutines();
    originalColors.reset();
    hitTex = PlaneTexture();

    DataFolder& data = GetEngine().Data();
    Preferences& prefs = GetEngine().Prefs();
    int picture = Picture();
    bool loaded = false;
    ForgetSteps();
    opening = Opening::Resource;
    if (source == "myworks") {
        if (session) {
            session->SetFromMyWorks(true);
            session->SetTextureNum(session->TextureCat());
        }
        picture = Picture();
        const int work = session ? session->TextureNumFromMyWorks() : 0;
        if (prefs.HasKey(stored::FinishedTexKey(picture)) && work >= 0) {
            auto texture = std::make_shared<Texture>(0, 0);
            if (LoadPngFile(data, stored::FinishedForLoadingPath(data, picture, work), *texture)) {
                hitTex = texture;
                loaded = true;
                opening = Opening::Work;
            }
        }
    } else {
        if (session) session->SetFromMyWorks(false);
        const bool useProgress = !session || !session->FromProgressDialog() || session->ContinueProgress();
        if (prefs.HasKey(stored::ProgressKey(picture)) && useProgress) {
            auto texture = std::make_shared<Texture>(0, 0);
            if (LoadPngFile(data, stored::ProgressPath(data, picture), *texture)) {
                hitTex = texture;
                loaded = true;
                opening = Opening::Progress;
            }
        }
        if (session && session->FromProgressDialog() && !session->ContinueProgress())
            opening = Opening::StartOver;
    }
    // A missing or damaged progress or work file falls back to the picture's resource.
    planeShowsResource = false;
    waitingForPicture = !loaded && !PictureResourceReady(picture);
    if (waitingForPicture) {
        // Not the previous picture's pixels: blank paper until the drawing arrives (SetUpImage).
        hitTex = std::make_shared<Texture>(imageSize, imageSize);
        std::fill(hitTex->Bytes().begin(), hitTex->Bytes().end(), uint8_t{255});
    } else if (!loaded) {
        if (auto resource = LoadPictureResource(picture)) {
            hitTex = resource;
            planeShowsResource = true;
        } else {
            LogLine("PaintControlLogic: no resource for picture " + std::to_string(picture));
        }
    }
    if (!hitTex) hitTex = std::make_shared<Texture>(imageSize, imageSize);
    ConvertToRgba(*hitTex);
    ShowOnPlane(hitTex);
    pictureOpen = true;

    StartRoutine("SetUpImage", SetUpImage(picture));
    korak = 0;
    DeleteUndoImages();
    StartRoutine("AddTextureToMat", AddTextureToMat());
}

Routine PaintControlLogic::SetUpImage(int picture) {
    DataFolder& data = GetEngine().Data();
    if (waitingForPicture) {
        co_await AwaitPictureResource(picture);
        if (auto resource = LoadPictureResource(picture)) {
            ShowOnPlane(resource);
            planeShowsResource = true;
        } else {
            LogLine("PaintControlLogic: no resource for picture " + std::to_string(picture));
        }
        waitingForPicture = false;
    }
    // A colouring keeps the line art it was painted on, even after the picture's drawing changed; a
    // fresh start shows the drawing as it is now, so its lines are prepared again from it.
    if (!planeShowsResource && GetEngine().Prefs().HasKey(stored::SavedOriginalKey(picture))) {
        Texture art(imageSize, imageSize);
        if (LoadPngFile(data, stored::OriginalPath(data, picture), art)) {
            ConvertToRgba(art);
            const std::vector<uint8_t> pixels(art.Bytes().begin(), art.Bytes().end());
            originalColors = std::make_unique<LineArt>(art.Width(), art.Height(), pixels,
                                                       LineArt::Gaps::ClosedInBackground);
            FitPlaneToLineArt();
            OpenJournal(picture);
            co_await EndOfFrame();
            co_return;
        }
        // The stored line art is gone or damaged: prepare it again from the resource rather than
        // bounding fills by nothing (or by another picture's lines).
        LogLine("PaintControlLogic: line art of picture " + std::to_string(picture) + " prepared again");
    }
    // The plane shows the resource and gets the hardened lines too; if it shows a colouring instead,
    // the lines come from the resource.
    if (!planeShowsResource) co_await AwaitPictureResource(picture);
    if (auto source = planeShowsResource ? hitTex : LoadPictureResource(picture))
        co_await PrepareLineArt(picture, source, planeShowsResource);
    OpenJournal(picture);
}

Routine PaintControlLogic::PrepareLineArt(int picture, std::shared_ptr<Texture> source, bool showHardened) {
    ConvertToRgba(*source);
    std::vector<uint8_t> pixels(source->Bytes().begin(), source->Bytes().end());
    const int width = source->Width();
    const int height = source->Height();
    co_await EndOfFrame();
    LineArt::Harden(pixels, 4,
                    session && session->SmallScreen() ? SmallScreenHardening : LargeScreenHardening);
    Texture hardened(width, height);
    std::copy(pixels.begin(), pixels.end(), hardened.Bytes().begin());
    if (showHardened && hitTex == source) {
        std::copy(pixels.begin(), pixels.end(), hitTex->Bytes().begin());
        hitTex->Apply();
    }
    // The gaps close on a worker while the picture already shows; a tap in the first moments waits for
    // them (well under the frame or two it takes), so every fill and every replay of the journal use
    // the one region map.
    originalColors =
        std::make_unique<LineArt>(width, height, std::move(pixels), LineArt::Gaps::ClosedInBackground);
    FitPlaneToLineArt();
    co_await EndOfFrame();
    // The key only once its file is written: a key without the file would skip this preparation.
    if (SaveOriginalImage(picture, hardened))
        GetEngine().Prefs().SetString(stored::SavedOriginalKey(picture), keys::Marker);
}

// The line art decides the picture's size: a progress, work or step image of another size (the
// screen class, and with it 512 or 1024, can change between runs) is resampled to it.
void PaintControlLogic::FitPlaneToLineArt() {
    if (!originalColors || !hitTex) return;
    if (hitTex->Width() == originalColors->Width() && hitTex->Height() == originalColors->Height() &&
        hitTex->Format() == TextureFormat::Rgba32)
        return;
    ResampleTo(*hitTex, originalColors->Width(), originalColors->Height());
}

bool PaintControlLogic::SaveOriginalImage(int picture, const Texture& lineArt) {
    DataFolder& data = GetEngine().Data();
    if (!data.FolderExists(stored::OriginalFolder(data))) data.CreateFolder(stored::OriginalFolder(data));
    const std::string path = stored::OriginalPath(data, picture);
    if (WritePngFile(data, path, lineArt)) return true;
    LogLine("PaintControlLogic: could not write " + path);
    return false;
}

Routine PaintControlLogic::AddTextureToMat() {
    co_await Seconds(0.2);
    // The first undo step and the first tap belong to the drawing, not to the paper before it, and
    // taps wait for the lines that bound them (a drawing still on its way holds both back).
    while (waitingForPicture || (!originalColors && IsRoutineRunning("SetUpImage"))) co_await NextFrame();
    co_await EndOfFrame();
    StartRoutine("AddToUndoF", AddToUndoF());
    canClick = true;
    co_await EndOfFrame();
    Textures(GetEngine()).ReleaseUnused();
}

bool PaintControlLogic::CurrentProgressSaveWithoutSticker() {
    DataFolder& data = GetEngine().Data();
    if (!data.FolderExists(stored::ProgressFolder(data))) data.CreateFolder(stored::ProgressFolder(data));
    hitTex = PlaneTexture();
    const std::string path = stored::ProgressPath(data, Picture());
    if (!hitTex || !WritePngFile(data, path, *hitTex)) {
        ReportSaveFailure(path);
        return false;
    }
    saveFailureShown = false;
    RecordSaved(journal ? journal->RecordCount() : 0);
    GetEngine().Prefs().SetString(stored::ProgressKey(Picture()), keys::Marker);
    return true;
}

void PaintControlLogic::ReportSaveFailure(const std::string& path) {
    LogLine("PaintControlLogic: could not write " + path + "; the previous copy is kept");
    if (saveFailureShown) return;
    saveFailureShown = true;
    if (Communication::instanca)
        Communication::instanca->Toastuj(LocalisedMessage(*this, TextId::SaveFailedToast, SaveFailedToast));
}

void PaintControlLogic::MarkProgressSaved(bool finished) {
    Preferences& prefs = GetEngine().Prefs();
    prefs.SetString(stored::ProgressKey(Picture()), keys::Marker);
    if (finished) prefs.SetString(stored::FinishedTexKey(Picture()), keys::Marker);
}

void PaintControlLogic::SaveCurrentProgress() {
    CurrentProgressSaveWithoutSticker();
    if (paintScreen) paintScreen->ContinueToLibraryScren();
}

void PaintControlLogic::OnApplicationPause(bool paused) {
    // Only an open picture is saved: before the first opening the plane holds no colouring.
    if (!paused || !pictureOpen) return;
    if (CurrentProgressSaveWithoutSticker()) MarkProgressSaved(true);
}

void PaintControlLogic::shareFunction() {
    StartRoutine("SaveShareImage", SaveShareImage());
}

Routine PaintControlLogic::SaveShareImage() {
    DataFolder& data = GetEngine().Data();
    const int picture = Picture();
    for (const std::string& folder :
         {data.Root() + "/FinishedForLoading", stored::FinishedForLoadingFolder(data, picture),
          stored::ProgressFolder(data), data.Root() + "/Finished", stored::FinishedFolder(data, picture)})
        if (!data.FolderExists(folder)) data.CreateFolder(folder);
    hitTex = PlaneTexture();
    const std::vector<uint8_t> png = hitTex ? hitTex->EncodeToPNG() : std::vector<uint8_t>{};
    const uint32_t recordsHeld = journal ? journal->RecordCount() : 0;
    co_await Seconds(0.2);
    // Work k is the one the filters screen will save as Finished/<N>/Photo<k>: a colouring finished
    // before but never saved there is replaced, so My works reopens what it shows.
    int work = 0;
    while (data.FileExists(stored::FinishedPath(data, picture, work))) ++work;
    if (session && session->FromMyWorks()) work = std::max(0, session->TextureNumFromMyWorks());
    const std::string progressPath = stored::ProgressPath(data, picture);
    const std::string workPath = stored::FinishedForLoadingPath(data, picture, work);
    const bool progressWritten = !png.empty() && data.Write(progressPath, png);
    const bool workWritten = !png.empty() && data.Write(workPath, png);
    if (!progressWritten || !workWritten) ReportSaveFailure(progressWritten ? workPath : progressPath);
    if (progressWritten) RecordSaved(recordsHeld);
    if (progressWritten) MarkProgressSaved(workWritten);
    if (progressWritten && workWritten) saveFailureShown = false;
    if (paintScreen) paintScreen->ContinueToShareScren();
}

void PaintControlLogic::resetFunction() {
    if (rtCamera) rtCamera->orthographicSize = WholePictureZoom;
    if (plane) plane->SetLocalPosition({0, 0, 0});
    ResetSavedTexture();
    DeleteUndoImages();
    korak = 0;
}

void PaintControlLogic::ResetSavedTexture() {
    DataFolder& data = GetEngine().Data();
    hitTex = PlaneTexture();
    auto texture = std::make_shared<Texture>(0, 0);
    ForgetSteps();
    if (LoadPngFile(data, stored::OriginalPath(data, Picture()), *texture)) {
        ConvertToRgba(*texture);
        ShowOnPlane(texture);
        FitPlaneToLineArt();
        Record({.kind = JournalStep::Reset});
    }
    GetEngine().Prefs().DeleteKey(stored::CheckFinishKey(Picture()));
    StartRoutine("AddTextureToMat", AddTextureToMat());
}

}  // namespace tinta
