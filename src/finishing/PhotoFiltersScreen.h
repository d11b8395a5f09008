// The filters screen (screen 11): the finished colouring under a chosen overlay and blend mode, a
// scrolling strip of filter buttons, and the share button that writes the composed 1024 × 1024 image
// as a work of the picture before the share screen opens.
#pragma once

#include <memory>
#include <string>

#include "core/ui/Theme.h"
#include "core/ui/TouchButtonComponent.h"
#include "platform/scene/Routine.h"

namespace tinta {

class GameObject;
class PicturePlane;
class SpriteRenderer;
class Texture;

class PhotoFiltersScreen : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* LicenceName = "CCAtribution";
    static constexpr const char* ShareButtonName = "ShareButton";
    static constexpr const char* BlackScreenName = "BlackScreen";
    static constexpr const char* MusicAuthorButtonName = "MusicAuthorButton";
    static constexpr float FilterWidth = 105;     // strip local units per filter
    static constexpr float StripSpeed = 200;      // strip local units per second
    static constexpr float StripArrival = 0.02f;  // strip local units from the target that count as there
    static constexpr int OutlineFilter = 10;      // the filter that lays the line art on top
    static constexpr int CompositionEdge = 1024;  // pixels of the composed image
    static constexpr Color SelectedFrame{0.396f, 0.71f, 0.898f, 1};
    static constexpr Color UnselectedFrame = theme::White;

    // Scene slots
    GameObject* spriteColored = nullptr;  // the colouring
    GameObject* spriteMask = nullptr;     // the chosen filter's overlay, blended over the colouring
    GameObject* spriteOutline = nullptr;  // the line art, shown for the outline filter only
    GameObject* filterHolder = nullptr;   // child i is filter button i
    GameObject* Container = nullptr;      // the strip that scrolls; the buttons move with it
    GameObject* settingsButton = nullptr;
    GameObject* homeButton = nullptr;
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    GameObject* BlackScreen = nullptr;  // covers the switch to the share screen
    PicturePlane* paintControl = nullptr;
    Camera* compositionCamera = nullptr;       // draws the three layers into myRenderTexture
    std::shared_ptr<Texture> myRenderTexture;  // the composition, also shown on the screen

    // State
    bool translateLeft = false;  // the strip moves towards newPosition
    bool dragged = false;        // the user drags the strip
    float newPosition = 0;       // target local x of Container
    float pomeraj = 0;           // a tenth of the usable width, world units

    PhotoFiltersScreen();

    void LoadColored();
    void LoadOutline();
    void LoadMask();
    void ClickOnFilter(int index);
    // The end-of-drag hook of the strip.
    void StopAnim();
    // The filter whose frame shows the selection.
    int SelectedFilter() const { return selectedFilter; }

    void OnEnable() override;
    void OnScreenResize() override;
    void OnDisable() override;
    void Update() override;

protected:
    void BackAction() override;

private:
    void FitCorners();
    Routine ContinueToShareScreen();
    Routine SetDraggingEnabled();
    Routine RefreshComposition();
    void ComposeThisFrame();
    void SizeComposition(int edge);  // pixels of the square composition
    void OpenLink(std::string_view url);
    void MoveStrip();
    SpriteRenderer* PreviewPart(int filter, int part) const;
    void ShowChosenOverlay();
    void ShowArrivedPreviews();

    int selectedFilter = 0;
    bool overlayAwaited = false;   // the chosen overlay is still being delivered
    bool previewsAwaited = false;  // some of the strip's previews are
};

}  // namespace tinta
