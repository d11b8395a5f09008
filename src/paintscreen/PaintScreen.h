// The paint screen (screen 3) around the painting engine: header buttons, the palette strip with its
// three modes and pages, the shade panel, the mode chooser, the recent, picked and own colours, and
// the tutorial's state. The behaviour is split over PaintScreen*.cpp by concern.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/PaintScreenLayout.h"
#include "core/ui/TouchButtonComponent.h"
#include "paint/PaintScreenHooks.h"
#include "platform/Math.h"
#include "platform/scene/Camera.h"

namespace tinta {

class Animator;
class BoxCollider;
class Collider;
class PaintControlLogic;
class SpriteRenderer;
class TextMesh;
class xmlParser;
enum class TextId : int;

// Geometry of the palette strip; the builder lays the scene out with the same numbers.
namespace palette {
inline constexpr float PageWidth = 7;  // world units between neighbouring pages
inline constexpr int PensPages = 24;   // 22 standard pages, the recent and the picked page
inline constexpr int ShadesPages = 12;
inline constexpr int MyPalletePages = 5;
inline constexpr int RecentPage = 22;
inline constexpr int PickedPage = 23;
inline constexpr int FirstRecentPen = 220;
inline constexpr int FirstPickedPen = 230;
inline constexpr int SlotsPerPage = 10;
inline constexpr int MyColorCount = 50;
inline constexpr int FirstPenIndex = 6;       // PenLastOpen of a fresh screen
inline constexpr int FirstPatternPen = 5;     // PenPatternLastOpen of a fresh screen
inline constexpr float PanelDownY = -5.5f;    // testZaAnim, local y
inline constexpr float PanelUpY = -4.55f;     //
inline constexpr float FooterDownY = -0.68f;  // footerObject, local y inside testZaAnim
inline constexpr float FooterUpY = -1.63f;    //
inline constexpr float DotSpacing = 0.19f;    // world units between page dots
inline constexpr float DotRowY = -0.85f;      // dots' parent, local y inside the palette
inline constexpr Color32 EmptySlot{242, 242, 242, 255};
}  // namespace palette

class PaintScreen : public TouchButtonComponent, public PaintScreenHooks, public PaintScreenLayout {
public:
    // Object names its builders give and ClickOn tests (the header's back and settings buttons are
    // buttons::Back and buttons::Settings).
    static constexpr const char* UndoButtonName = "UndoButton";
    static constexpr const char* RedoButtonName = "RedoButton";
    static constexpr const char* ResetButtonName = "ResetButton";
    static constexpr const char* MusicButtonName = "MusicButton";
    static constexpr const char* ShareButtonName = "ShareButton";
    static constexpr const char* LeftArrowName = "LeftArrowButton";
    static constexpr const char* RightArrowName = "RightArrowButton";
    static constexpr const char* PenPrefix = "Pen";      // followed by the pen's index on its page
    static constexpr const char* PagePrefix = "Pallet";  // followed by the page's index
    static constexpr const char* ShadeArrowName = "color_shade_arrow_down";
    static constexpr const char* ChooserWrapName = "ColorPaletteChooserWrap";
    static constexpr const char* StandardModeName = "StandardButton";
    static constexpr const char* ShadesModeName = "ShadesButton";
    static constexpr const char* OwnModeName = "MyPalleteButton";
    static constexpr const char* SetColorButtonName = "ButtonSetColor";  // on the colour picker dialog

    // Scene slots
    GameObject* ShadesButton = nullptr;
    GameObject* MyPalleteButton = nullptr;
    GameObject* StandardButton = nullptr;
    GameObject* ShadesSlider = nullptr;  // the page strips of the three modes
    GameObject* MyPalleteSlider = nullptr;
    GameObject* CetkaSlider = nullptr;
    PaintControlLogic* paintControl = nullptr;
    GameObject* HolderShades = nullptr;
    GameObject* HolderCetke = nullptr;
    GameObject* HolderMyColors = nullptr;
    GameObject* ColorPaletteChooserWrap = nullptr;
    TextMesh* footerText = nullptr;
    TextMesh* colourNameText = nullptr;  // under footerText: the name of the colour just chosen
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    GameObject* pozicijaHoldera = nullptr;  // move up when a banner is shown
    GameObject* pozicijaHoldera2 = nullptr;
    std::array<GameObject*, 2> headerButtons{};  // pinned near the left and the right edge
    GameObject* Tutorial = nullptr;
    GameObject* TutorialTap = nullptr;
    GameObject* TutorialPinch = nullptr;
    GameObject* TutorialLongTap = nullptr;
    GameObject* TutorialSwipeGoreDole = nullptr;
    GameObject* TutorialSwipeDoleGore = nullptr;
    GameObject* TutorialSwipeLevoDesno = nullptr;
    GameObject* moveSlider2 = nullptr;  // the shade slider's object
    Collider* myColider = nullptr;      // the swipe area
    GameObject* testZaAnim = nullptr;   // the moving parts of the shade panel
    GameObject* footerObject = nullptr;
    GameObject* scroller = nullptr;
    SpriteRenderer* color_bg_active = nullptr;  // colour previews of the shade panel
    SpriteRenderer* shade_half_circle_bottom = nullptr;
    SpriteRenderer* shade_half_circle_top = nullptr;
    SpriteRenderer* color_shade_gradient = nullptr;
    xmlParser* xml = nullptr;
    SpriteRenderer* spriteForColor = nullptr;  // the colour-picker dialog's preview
    std::array<Animator*, 6> animators{};      // Animator1 … Animator6 of the mode chooser
    GameObject* shadesText = nullptr;
    GameObject* myPaletteText = nullptr;
    GameObject* standardText = nullptr;
    GameObject* Navigation = nullptr;
    std::array<GameObject*, 2> musicOnOff{};  // shown while music is on / off
    GameObject* krug = nullptr;               // the shade slider's handle
    std::vector<GameObject*> cetke, cetkeShades, myColors;
    std::vector<GameObject*> palletCetke, palletMyPallete, palletShades;
    GameObject* pipetaGO = nullptr;
    std::vector<GameObject*> buttons;  // tool buttons: child 0 inactive look, child 1 active look
    std::vector<Color32> penColors, shadesColors;
    std::array<Color32, palette::MyColorCount> myPaletteColor{};
    std::vector<GameObject*> nav;  // page dots: child 0 normal, child 1 current
    GameObject* recentPallete = nullptr;
    GameObject* pickedPallete = nullptr;
    GameObject* TutorialText = nullptr;
    TextMesh* TutorialTextMesh = nullptr;
    GameObject* tutInfo = nullptr;
    GameObject* tutCompleted = nullptr;
    GameObject* whatsLeftButton = nullptr;  // shown while the picture is nearly done
    TextMesh* whatsLeftLabel = nullptr;

    // Palette state
    bool setPalet = false;  // a page strip slides towards its target
    float IdlePosition = 0, IdlePositionMyPallete = 0, IdlePositionShades = 0;
    bool BucketModeBool = false, MyPalleteModeBool = false, ShadesModeBool = false;
    bool music = false;
    float pomeraj = 0;
    Color defaultBoja{};
    float pointLeft = 0, pointRight = 0;
    int arrowCount = 0, arrowCountMyPallete = 0, arrowCountShades = 0;
    Color32 lastActiveColor{};
    static inline Color customColorPicked{};  // process-wide (core/ProcessValues.h)
    int PenLastOpen = palette::FirstPenIndex;
    int PenPatternLastOpen = palette::FirstPatternPen;
    int myColorLastClickedIndex = 0;
    int lastRecentColorIndex = 0, lastPickedColorIndex = 0;

    // Touch and panel state
    double temps = 0;    // time the undo button went down; 0 when no long press is pending
    bool click = false;  // the undo button is held
    Ray pos{};
    bool animirajNaDole = false, animirajNaGore = false;
    Vec3 StartMousePos{}, EndMousePos{};
    float ScreenWidth = 0, ScreenHeight = 0;  // pixels of the layout's band or column
    bool allowSwipeTopBottom = true, allowSwipeLeftRight = true;
    // The colour picker is open for an empty own-palette slot; page swipes return when it closes,
    // also when it is cancelled rather than confirmed.
    bool pickingOwnColour = false;
    bool sliderVisible = false;
    bool animated = false;  // the mode chooser is open
    float wheelPages = 0;   // wheel notches over the palette not yet turned into a page

    // Tutorial state
    bool watchedTutorial = false;
    std::array<bool, 7> korak{};  // korak[N]: step N done, N = 1 … 6
    bool cetvrtaAnimacija = false;
    int pressedInStep = 0;   // the tutorial step that was waiting when the pointer went down
    int strayClickStep = 0;  // a click during that step, answered on the next frame

    PaintScreen();

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnScreenResize() override;

    // Layout (PaintScreenLayout)
    void SetUpLeftAndRightPoints() override;
    void UpaliIPodesiBaner() override;

    // Buttons
    void ToogleMusic();
    // Shows "What's left" while the painting engine offers it and no tutorial caption is up.
    void UpdateWhatsLeftButton();
    // Shows or hides the button, its label in the current language.
    void ShowWhatsLeftButton(bool shown);
    void WhatsLeft();
    void Share();
    void ResetImageFromDialog();
    void ContinueToLibraryScren() override;
    void ContinueToShareScren() override;
    // Celebrates a picture just completed, once its last fill has shown.
    void PictureCompleted() override;

    // Pens and palette modes
    void BucketMode();
    void ShadesMode();
    void MyPalleteMode();
    void SetActivePen(int index);
    void ClickOnPen(const std::string& name);
    void SetAllPensToInActive();
    void SetUpPenColor();
    void SetActiveButton(int index);

    // Pages, swipes and the shade panel
    void RightClickORSwipe();
    void LeftClickORSwipe();
    void SetUpNavigation(int page);
    void SetUpNavButtons(bool fullSlider);
    void CheckPalletPosition();
    void CheckSwipe();
    void ZameniMesta();

    // Mode chooser
    void FjaKojapokrecePrvuAnim();
    void pokreniSklanjanje();

    // Recent, picked and own colours
    void AddColorToRecent(Color32 boja, int fromColorPicker) override;
    void AddColorToPicked(Color32 boja) override;
    void SetUpRecentColors();
    void SetUpPickedColors();
    void ReadMyColors();
    void SetUpMyColors();
    void ClickOnMyColor(int slot);
    void SetMyColor();
    static bool SameColor(Color a, Color b);

    // Tutorial hooks (PaintScreenHooks)
    bool TutorialStepDone(int step) const override;
    void SetTutorialStepDone(int step) override;
    bool WatchedTutorial() const override { return watchedTutorial; }
    void HideTutorialText() override;
    void StartTutorialRoutine(const std::string& name) override;
    void StopTutorialRoutine(const std::string& name) override;

private:
    // Per-frame parts
    void HandleKeys();
    void HandlePointer();
    void SlidePage();
    void TurnPagesByWheel();
    void MovePanelDown();
    void MovePanelUp();
    void MeasureLayout();
    void PinScreenEdges();

    // The button table, in the order its rows are tested.
    void AddButtons();

    // Helpers
    struct ModePages {
        GameObject* strip;
        std::vector<GameObject*>* pages;
        float* target;
        int* page;
        int count;
    };
    ModePages CurrentMode();
    void TurnPage(int step);
    void TintPreviews(Color32 color);
    void SetFill(Color32 color);
    void SetFooter(TextId id);
    // Names colour under the palette title: for a moment, or to stay while colour names are on and
    // always for a colour from the pipette.
    void ShowColourName(Color32 colour, bool picked);
    void CloseChooser();
    void ToggleChooser();
    void SetModeButtonColliders(bool enabled);
    void LogEvent(const std::string& text);
    void PlayClick();
    GameObject* PenLook(GameObject* pen, int look) const;
    void ShowLook(GameObject* pen, int look) const;
    int ShownLook(GameObject* pen) const;
    void TintLooks(GameObject* pen, Color32 color) const;
    Color32 SlotColor(GameObject* page, int slot) const;
    int RestoreRing(const char* counterKey, GameObject* page, std::string (*slotKey)(int));
    void ReadTutorialKeys();

    // Tutorial transitions raised by swipes and buttons; false when the gesture is to be ignored.
    bool TutorialHorizontalSwipe();
    void TutorialUpwardSwipe();
    void TutorialDownward();
    void TutorialPenTap();
    void TutorialLongPress();
    bool FirstStepsDone(int count) const;  // steps 1 … count are all done

    // Clicks while one of the first steps waits for its gesture make its hint pulse.
    int WaitingTutorialStep() const;  // 1 … 3, or 0 when no step holds the screen back
    void NoteTutorialPress();
    void NoteTutorialRelease(Vec2 travel);  // screen pixels from the press
    void AnswerStrayClick();

    // Tutorial hints and captions; a caption is named by its touch wording.
    void ShowCaption(TextId touchWording);
    // Ends whatever the tutorial shows, when the screen is left.
    void EndTutorialDisplay();
    Routine TutorialFirstAnim();
    Routine TutorialSecondAnim();
    Routine TutorialThirdAnim();
    Routine TutorialForthAnim();
    Routine TutorialFifthAnim();
    Routine TutorialSixthAnim();
    Routine TutorialCompleted();
    Routine RepeatHint(GameObject* hint, int step);
    Routine GuidedHint(int step, GameObject* previous, double delay, GameObject* hint, TextId caption);
    void CompleteGuidedStep(int step, GameObject* hint);

    // Mode chooser routines
    Routine KorutinaZaDruguAnim();
    Routine KorutinaZaTreciAnim();
    Routine KorutinaZaCetvrtiAnim();
    Routine KorutinaZaPetiAnim();
    Routine korSest();
    Routine korPet();
    Routine korCetiri();
    Routine kor5();
};

}  // namespace tinta
