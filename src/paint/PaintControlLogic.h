// The painting engine of the paint screen: opens a picture on the paint plane and saves it, fills
// regions bounded by the prepared line art, keeps the undo and redo history and the fill journal,
// checks for completion, and reads touches and the mouse for taps, pan, zoom and the pipette.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PicturePlane.h"
#include "paint/FillJournal.h"
#include "paint/FillPattern.h"
#include "paint/LineArt.h"
#include "paint/RegionReach.h"
#include "paint/RegionsLeft.h"
#include "paint/UndoHistory.h"
#include "platform/Math.h"
#include "platform/render/PixelImage.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class GameObject;
class PaintScreenHooks;
class PaintSession;
class Texture;
struct Touch;

class PaintControlLogic : public Component, public PicturePlane {
public:
    static constexpr const char* PlaneColliderName = "PaintPlaneCol";

    // Scene slots
    Camera* mainCam = nullptr;         // measures the fingers' spread for the pinch
    Camera* rtCamera = nullptr;        // draws the paint plane; its orthographic size is the zoom
    Camera* HUDCamera = nullptr;       // the HUD's camera
    GameObject* plane = nullptr;       // moved by panning
    GameObject* paintPlane = nullptr;  // carries the MeshRenderer whose main texture is painted
    GameObject* colTop = nullptr;      // blockers in front of the plane's top and bottom edges
    GameObject* colBottom = nullptr;
    GameObject* pipetaButton = nullptr;
    GameObject* pipeta = nullptr;
    GameObject* pipetaKrug = nullptr;  // children 2 and 3 show the sampled colour
    GameObject* TutorialSwipeGoreDole = nullptr;
    PaintSession* session = nullptr;
    PaintScreenHooks* paintScreen = nullptr;

    // Configuration
    Color32 fill_color{255, 0, 0, 255};
    Color32 whiteColor{255, 255, 255, 255};  // the clearing colour
    Color32 blackColor{0, 0, 0, 255};        // only the shading-only mode uses it
    float lerpSpeed = 4;                     // glide back to the centre, per second

    // State
    std::shared_ptr<Texture> hitTex;          // always the plane's main texture once a picture is open
    std::unique_ptr<LineArt> originalColors;  // the prepared line art; null until it is ready
    int korak = 0;                            // undo step shown on the plane
    int imageSize = 1024;                     // expected edge of the source images
    int indexPixels = 0;                      // near-white pixels found by the last check
    bool canClick = false;
    bool canUndo = true;  // a fill since the last stored step
    bool doUndo = false;  // an undo runs
    bool BucketMode = true;
    bool eraseMode = false;
    bool pipetaSeleceted = false;
    float MaxZoom = 1;  // smallest orthographic size

    // Touch state
    std::string rez2dKamera;
    // rtCamera's view points (ViewPoint) of the fingers at touch-down or pinch start; the plane's
    // position then.
    Vec3 PozicijaPrviTouch{}, PozicijaDrugiTouch{}, PocetnaPozicijaAvatar{};
    float PocetnoRastojanje = 0, PocetniScale = 0, currnetScale = 0;  // spread in mainCam units
    double vremeKlika = 0;
    bool JedanDole = false, DvaDole = false, pressAndhold = false, pressAndhold2Touches = false;
    bool scaleImage = false, MouseUp = false, blokirajSveAkcije = false;
    Vec3 pozicijaKlika{}, pozicijaKlikanaPustanju{};

    // Opening and saving
    void SetUpPaintPlane(const std::string& source) override;
    std::shared_ptr<const Texture> Colouring() const override;
    void SaveCurrentProgress();
    // False when the progress image could not be written; its key is then left as it was.
    bool CurrentProgressSaveWithoutSticker();
    void shareFunction();
    void resetFunction();
    void ResetSavedTexture();
    bool SaveOriginalImage(int picture, const Texture& lineArt);  // false when it was not written

    // Fill
    void ClickOnPlaneFloodFill(Vec3 screenPosition);
    Vec2 RaycastFunctCameraCord(Vec3 screenPosition) const;
    void AddPixelsAreaToList(Texture& texture, int x, int y, Color fill);
    static bool CheckColors(Color c1, Color c2);
    // The pattern a fill with this colour takes: its hue family's while pattern fills are on.
    FillPattern PatternOf(Color fill);
    void EndSeedFill();
    void SetColor(Color32 color);
    void bucketFunction();
    void eraseFunction();

    // Undo and redo
    void UndoFunction();
    void undoFunction() { UndoFunction(); }
    // Does the last undone step again; nothing when no undo is left to take back.
    void RedoFunction();
    bool CanRedo() const { return !redoSteps.empty(); }
    // The step images; their writes run on a worker (Finish waits for them).
    UndoHistory& History();
    void AddTextureToUndoFolder();
    void DeleteUndoImages();

    // Completion
    void CheckIfImageIsColored();
    bool CountWhitePixels();

    // What's left
    // True while the picture is nearly done but not complete: the paint screen offers its button.
    bool WhatsLeftOffered() const { return whatsLeftOffered; }
    // Pulses a ring over every region still white and brings the next of them into view, zoomed in
    // when it is too small to tap there.
    void ShowWhatsLeft();
    const RegionsLeft& RegionsLeftToFill() const { return regionsLeft; }

    // Touch, camera and pipette
    std::string RaycastFunctCamera(Vec3 screenPosition) const;
    std::string RaycastFunctCameraHudCamera(Vec3 screenPosition) const;
    void Move(Vec3 worldPosition);
    void SetUpCameraBlockColiders();
    void MovePipeta(Vec3 screenPosition);
    void PipetaClick();
    void CancelClick();
    void DoneClick();
    void PipetaDeselected();
    float Zoom() const;

    // Lifecycle
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::shared_ptr<Texture> PlaneTexture() const;
    void ShowOnPlane(std::shared_ptr<Texture> texture);
    // The asset of a library picture at this screen's size ("Images/3"); none for an own picture.
    std::optional<std::string> LibraryPictureResource(int picture) const;
    std::shared_ptr<Texture> LoadPictureResource(int picture) const;
    std::shared_ptr<Texture> LoadOwnPicture(int picture) const;
    int Picture() const;
    void MarkProgressSaved(bool finished);
    // A save that failed is logged, and the user hears of it once until a save succeeds again.
    void ReportSaveFailure(const std::string& path);
    bool saveFailureShown = false;
    void FitPlaneToLineArt();
    void StopPictureRoutines();
    // How far a tap reaches on the texture at the current zoom.
    TapReach TapReachNow() const;

    Routine SetUpImage(int picture);
    Routine PrepareLineArt(int picture, std::shared_ptr<Texture> source, bool showHardened);
    Routine AddTextureToMat();
    Routine SaveShareImage();
    Routine EndSeedFillCor();
    Routine AddToUndoF();
    Routine UndoCor();
    Routine RedoCor();
    void TutorialUndoHook();

    // Fill journal
    enum class Opening {
        Resource,   // the picture's line art, with no colouring to continue
        StartOver,  // the line art although a colouring was saved
        Progress,   // the saved progress image
        Work,       // a work from My works
    };
    void OpenJournal(int picture);
    void StartJournal(int picture, JournalBase base);
    bool NeedsReplay(const JournalContents& contents) const;
    bool ReplayOnPlane(const JournalContents& contents, int picture);
    void SetJournalAside(int picture);
    JournalHeader LineArtHeader(JournalBase base) const;
    void Record(const JournalRecord& record);
    void RecordSaved(uint32_t records);
    void ForgetSteps();
    Opening opening = Opening::Resource;
    std::unique_ptr<FillJournal> journal;
    std::vector<std::vector<JournalRecord>> stepFills;  // the fills of undo step s, by s
    std::vector<JournalRecord> pendingFills;            // fills of the step not counted yet
    std::vector<std::vector<JournalRecord>> redoSteps;  // steps undone, the next to redo last

    // Touch handling by frame
    void TouchRules();
    void OneFingerRules(const Touch& first, Vec3 pointer);
    void TwoFingerRules(const Touch& first, const Touch& second, Vec3 pointer);
    void PointerRules();
    void FrameMotion();
    void WheelZoom();
    void ReleaseOnPlane(Vec3 screenPosition, double tapTime);
    bool OverPipetteButtons(Vec3 screenPosition) const;
    bool OverHudControl(Vec3 screenPosition) const;
    Vec3 ViewPoint(Vec2 screenPosition) const;
    void PinchPan(Vec2 midpoint);
    void ShowPipetteSample(Vec3 screenPosition, float drop);
    void FirstZoomTutorialStep();

    // What's left, refreshed when the plane's texture changes
    void WatchRegionsLeft();
    Routine WhatsLeftCor(RegionLeft first);
    Vec3 PlanePointOf(float x, float y) const;  // a texture point in the plane's own coordinates
    float WorldPerScreenPixel() const;
    RegionsLeft regionsLeft;
    bool whatsLeftOffered = false;
    const Texture* whatsLeftTexture = nullptr;  // the texture and version regionsLeft were found on
    uint64_t whatsLeftVersion = 0;
    size_t whatsLeftNext = 0;  // the region the next press brings into view
    std::vector<GameObject*> pulseRings;

    std::unique_ptr<UndoHistory> history;
    // Pixels changed by fills since the last upload, so the renderer re-scales only those.
    std::optional<PixelRect> filledSinceUpload;
    void UploadFilled();
    bool pictureOpen = false;         // SetUpPaintPlane has run
    bool planeShowsResource = false;  // the plane shows the picture's unprepared resource

    // A picture whose drawing is still being delivered (the browser fetches it) opens on blank paper
    // with "Loading picture…" and takes no taps until the drawing is on the plane.
    bool PictureResourceReady(int picture) const;
    Routine AwaitPictureResource(int picture);
    void ShowLoadingPicture(bool shown);
    bool waitingForPicture = false;
    GameObject* loadingPicture = nullptr;  // made the first time it is needed
};

}  // namespace tinta
