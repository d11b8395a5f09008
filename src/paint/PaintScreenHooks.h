// What the painting engine asks of the paint screen around it; the paint screen implements it.
#pragma once

#include <string>

#include "platform/Math.h"

namespace tinta {

class PaintScreenHooks {
public:
    virtual ~PaintScreenHooks() = default;

    virtual void AddColorToRecent(Color32 color, int page) = 0;
    virtual void AddColorToPicked(Color32 color) = 0;
    // Leaves for the library (or My works) through the loading scene.
    virtual void ContinueToLibraryScren() = 0;
    // Shows the filters screen after finishing.
    virtual void ContinueToShareScren() = 0;
    // The completion check has just found the picture complete for the first time.
    virtual void PictureCompleted() = 0;

    // Tutorial steps 1 … 6 ("korak1" … "korak6") and whether the tutorial has been watched.
    virtual bool TutorialStepDone(int step) const = 0;
    virtual void SetTutorialStepDone(int step) = 0;
    virtual bool WatchedTutorial() const = 0;
    virtual void HideTutorialText() = 0;
    virtual void StartTutorialRoutine(const std::string& name) = 0;
    virtual void StopTutorialRoutine(const std::string& name) = 0;
};

}  // namespace tinta
