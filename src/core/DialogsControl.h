// Shows at most one dialog over the current screen and remembers the last persistent dialog.
#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tinta {

class Camera;
class GameObject;
class PaintScreenLayout;
class ScreensControl;
class ScrollView;

namespace dialogs {
inline constexpr int Interstitial = 0;  // house ad; no code opens it
inline constexpr int Settings = 1;
inline constexpr int ResetPicture = 2;
inline constexpr int Rate1 = 3;  // first rate prompt; no code opens it
inline constexpr int Rate2 = 4;
inline constexpr int LowMemory = 5;
inline constexpr int ColorPicker = 6;
inline constexpr int Quit = 7;
inline constexpr int ClearOwnPalette = 8;
inline constexpr int ContinueProgress = 9;
inline constexpr int Banner = 10;       // house-ad banner; no code opens it
inline constexpr int Celebration = 11;  // a picture has just been completed
inline constexpr int Count = 12;
}  // namespace dialogs

class DialogsControl : public Component {
public:
    static constexpr const char* ObjectName = "DialogsControl";

    // Scene slots
    ScreensControl* screenControl = nullptr;
    std::array<GameObject*, dialogs::Count> dialogs{};  // by dialog index
    std::array<ScrollView*, 2> rectScrol{};             // the library's and My works' lists
    PaintScreenLayout* paintScreen = nullptr;
    Camera* HudCamera = nullptr;  // banner anchors, for the host's banner hooks
    GameObject* pozicijaBaneraLibrary = nullptr;
    GameObject* pozicijaBaneraPaint = nullptr;

    int lastOpened = 0;  // last dialog shown with an index below 2 or above 7

    // Process-wide (core/ProcessValues.h): a dialog lies over the screen.
    static inline bool dialogActive = false;

    void EnableDialog(int index);
    void EnableLastDialog();
    void TurnOffAllDialogs();
    // Host message; the text is ignored.
    void LowMemoryDialog(const std::string& message);

    // The index of the dialog shown, or -1.
    int ActiveDialog() const;
    // Holds the gallery lists still (false) or lets them scroll again; the dialogs do it as they open
    // and close, the prompt cards outside this control too.
    void SetScrolling(bool enabled);

    void Start() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    // The celebration answers one moment; reopened later it would praise a picture no longer in hand.
    static bool IsPersistent(int index) { return index < 2 || (index > 7 && index != dialogs::Celebration); }
    void DeactivateAll();
    Routine DialogsSetUp();
};

}  // namespace tinta
