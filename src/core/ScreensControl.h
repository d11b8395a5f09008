// Shows exactly one screen of the main scene at a time and remembers the last main screen; holds the
// process-wide values that say which picture is painted and how it was opened.
#pragma once

#include <vector>

#include <array>
#include <memory>

#include "platform/scene/Component.h"

namespace tinta {

class DialogsControl;
class GameObject;
class PicturePlane;
class PaintSession;
class PaintScreenLayout;
class SoundControl;

namespace screens {
inline constexpr int Library = 0;
inline constexpr int MyWorks = 1;
inline constexpr int Inspiration = 2;
inline constexpr int Paint = 3;
inline constexpr int Share = 4;
inline constexpr int Language = 5;
inline constexpr int About = 9;
inline constexpr int Tutorial = 10;
inline constexpr int Filters = 11;
inline constexpr int Count = 12;
}  // namespace screens

class ScreensControl : public Component {
public:
    static constexpr const char* ObjectName = "ScreensControl";

    // Scene slots
    DialogsControl* dialogCon = nullptr;
    PicturePlane* paintControl = nullptr;
    PaintScreenLayout* paintScreen = nullptr;
    std::array<GameObject*, screens::Count> screens{};  // by screen index; nullptr = empty or destroyed
    SoundControl* soundCtrl = nullptr;
    std::unique_ptr<PaintSession> paintSession;  // what the painting engine reads of the shell

    int lastOpened = 0;  // last screen shown with an index below 4 or above 10

    // Process-wide values (core/ProcessValues.h): they survive reloads of the main scene.
    static inline int textureNum = 0;             // picture being painted, 0 … 29
    static inline int textureCat = 0;             // picture of the work chosen in My works
    static inline int textureNumFromMyWorks = 0;  // work number k chosen in My works
    static inline bool nextImage = false;         // the next picture opens after the reload
    static inline bool fromMyWorks = false;
    static inline bool fromProgressDialog = false;
    static inline bool continueProgress = false;  // with fromProgressDialog: continue, else start over

    void EnableScreen(int index);
    void EnableLastScreen();
    int ReturnLastOpenedScreen() const { return lastOpened; }
    void TurnOffAllScreens();
    // Frees the library, My works and inspiration screens while a picture is painted.
    void DestroyInActiveScreens();
    void OpenImageFromLibrary();
    void OpenNextImage();

    // The index of the screen shown, or -1.
    int ActiveScreen() const;
    // The picture after `picture` as the library's rows show them: its pictures in their arranged
    // order, then the user's own (`ownPictures`, increasing); the first again after the last. A
    // picture not shown counts as the first.
    static int NextPicture(int picture, const std::vector<int>& ownPictures);

    ScreensControl();
    ~ScreensControl() override;
    void Awake() override;
    void Start() override;

private:
    static bool IsMainScreen(int index) { return index < 4 || index > 10; }
};

}  // namespace tinta
