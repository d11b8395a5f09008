// The picture library (screen 0): a scrolling two-column grid of the pictures with their progress
// thumbnails, the tab bar and the settings button; a tap on a box opens its picture, through the
// continue-progress dialog when the picture has saved progress.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/TouchButtonComponent.h"
#include "gallery/ScrollTapGuard.h"
#include "platform/Math.h"
#include "platform/scene/Routine.h"

namespace tinta {

class Communication;
class GameObject;
class PicturePlane;
class ScrollView;
class Texture;
class xmlParser;

class LibraryScreen : public TouchButtonComponent {
public:
    static constexpr float CanvasUnitsPerPicture = 115;

    // Scene slots
    std::vector<GameObject*> boxElement;  // box i shows picture i; children of sliderHolder
    GameObject* sliderHolder = nullptr;
    ScrollView* rectScroll = nullptr;
    float canvasUnit = 1;                  // world units per canvas unit of the content size
    PicturePlane* paintControl = nullptr;  // nullptr: the screens control's
    xmlParser* xml = nullptr;
    Communication* com = nullptr;
    std::array<GameObject*, 3> nativeAdInstallBox{};
    std::array<GameObject*, 3> nativeAdContentBox{};
    GameObject* settingsButton = nullptr;
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    std::array<GameObject*, 3> buttons{};  // tabs: library, My works, inspiration

    // Grid set-up
    float startXPoz1 = 0;
    float startXPoz2 = 0;
    float startYPoz = 0;
    float offsetY = 0;
    std::vector<Vec3> boxPosition;
    Vec2 contentSize{};  // canvas units, set by SliderSize

    bool loadImage = false;  // a picture is being opened: releases are not clicks
    bool pauza = false;      // first run done: returning from the background lays the grid out again

    LibraryScreen();

    void SetUpTextures();
    void SetUpPaintBoxes();
    void SortBoxElements();
    void SetActiveButton(int arg);
    void AllowClick() { loadImage = false; }
    void StartPaintBox(const std::string& arg);
    void ContinueProgress();
    void StartOver();
    static bool V3Equal(Vec3 a, Vec3 b);
    void CrossPromoClick(const std::string& arg);
    void ProveriInstalirane();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnScreenResize() override;

protected:
    void BackAction() override;
    bool ClickAllowed() const override;

private:
    void FitCorners();
    Routine SliderSize();
    void RestoreScroll(float y);
    void OpenPicture(bool throughDialog, bool keepProgress);
    PicturePlane* Painter() const;
    void SetThumbnail(int picture, std::shared_ptr<Texture> texture);
    void SetUpCrossPromoBoxes(std::vector<GameObject*>& list);

    ScrollTapGuard tapGuard;
    // The packaged thumbnails, read once per scene load and kept while a box shows them.
    std::vector<std::shared_ptr<Texture>> packaged;
};

}  // namespace tinta
