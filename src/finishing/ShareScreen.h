// The share screen (screen 4): shows the work the filters screen has just written, prepares a
// numbered copy of it for sharing and hands that copy's path to the host's share hooks; "Share"
// keeps a copy where the host keeps shared pictures (the desktop's pictures folder) and says where,
// and a second button opens that folder; home and next restart the main scene.
#pragma once

#include <string>

#include "core/ui/TouchButtonComponent.h"
#include "platform/scene/Routine.h"

namespace tinta {

class Communication;
class GameObject;
class TimeLapsePlayer;
class xmlParser;
struct Material;

class ShareScreen : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* DefaultShareButtonName = "DefaultShareButton";
    static constexpr const char* NextButtonName = "NextButton";
    static constexpr const char* TimeLapseButtonName = "TimeLapseButton";
    static constexpr const char* OpenPicturesButtonName = "OpenPicturesButton";
    // Scene slots
    Material* sharePlaneMat = nullptr;  // its main texture shows the finished work
    xmlParser* xmlParser_ = nullptr;    // text 0 is the app's name
    GameObject* settingsButton = nullptr;
    GameObject* homeButton = nullptr;
    GameObject* coska_goreLevo = nullptr;
    GameObject* coska_goreDesno = nullptr;
    GameObject* coska_doleLevo = nullptr;
    GameObject* coska_doleDesno = nullptr;
    TimeLapsePlayer* timeLapse = nullptr;  // plays the picture's colouring again

    // State
    std::string sharePath;          // the share copy of this activation; "" when there is none
    std::string slikaZaPrikazPath;  // the finished work shown and copied
    float pomeraj = 0;              // a tenth of the usable width, world units

    ShareScreen();

    void SetUpShareImage();
    // Copies the shown work beside the data folder's root, then hands the work itself to the
    // Instagram hook; a host may start it, nothing here does.
    Routine ShareSlikeStaroInstagram();

    // The file the last "Share" saved; "" before one was saved.
    const std::string& SavedPicture() const { return savedPicture; }

    void OnEnable() override;
    void OnScreenResize() override;

protected:
    void BackAction() override;

private:
    void FitCorners();
    void Share(void (Communication::*hook)(const std::string&));
    void SaveForTheUser();
    void OpenSavedPictures();

    std::string savedPicture;
    void RestartMainScene(bool nextPicture);
};

}  // namespace tinta
