// My works (screen 1): the gallery of finished works read from the works folders; a tap reopens a
// work for further colouring, delete mode puts a mark on every work that deletes it at once.
#pragma once

#include <array>
#include <string>

#include "core/ui/TouchButtonComponent.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/ScrollTapGuard.h"

namespace tinta {

class GameObject;
class LibraryScreen;
class PicturePlane;
class ScrollView;
class TimeLapsePlayer;

class MyWorksScreen : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* DeleteButtonName = "DeleteButton";
    static constexpr const char* FinishDeletingButtonName = "FinishDeletingButton";
    static constexpr const char* StartColoringButtonName = "StartColoringButton";
    static constexpr double ClickSeconds = 0.15;  // a press held this long is not a click

    // Scene slots
    GameObject* sliderHolder = nullptr;
    ScrollView* rectScroll = nullptr;
    GameObject* settingsButton = nullptr;
    GameObject* deleteButton = nullptr;
    GameObject* finishDeletingButton = nullptr;
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    GameObject* noWorksText = nullptr;
    LibraryScreen* libraryScreen = nullptr;
    PicturePlane* paintControl = nullptr;  // nullptr: the screens control's
    std::array<GameObject*, 3> buttons{};  // tabs: library, My works, inspiration
    GalleryArt boxArt;                     // the look of the work box template
    TimeLapsePlayer* timeLapse = nullptr;  // plays a picture's colouring again

    int numFinished = 0;
    bool deleteModeActive = false;
    double vremeKlika = 0;  // time since start of the last press, seconds

    MyWorksScreen();

    void SetUpBoxes(int brSlike, int brojInstance);
    void SetActiveButton(int arg);
    void StartPaintBox(const std::string& arg);
    void ToggleDeleteMode();
    void DeletePaintBox(const std::string& arg);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnScreenResize() override;

protected:
    void BackAction() override;
    bool ClickAllowed() const override;

private:
    void FitCorners();
    void ListWorks();
    void ShowDeleteMarks(bool shown);
    // Places the shown boxes in two columns and sizes the list to them.
    void ArrangeBoxes();
    int ShownBoxes() const;

    ScrollTapGuard tapGuard;
};

}  // namespace tinta
