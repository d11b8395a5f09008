// The celebration of a finished picture (dialog 11): a badge, confetti and our fanfare, and a button
// that goes on to the filters screen; closing it leaves the picture to colour on.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class PaintScreen;
class TextMesh;
class xmlParser;

class CelebrationDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* FiltersButtonName = "CelebrationFiltersButton";
    static constexpr const char* CloseButtonName = "CelebrationCloseButton";
    static constexpr const char* KeepColouringButtonName = "CelebrationKeepColouringButton";

    // Scene slots
    PaintScreen* paintScreen = nullptr;
    xmlParser* xml = nullptr;
    TextMesh* title = nullptr;
    TextMesh* message = nullptr;
    TextMesh* filtersLabel = nullptr;
    TextMesh* keepColouringLabel = nullptr;

    CelebrationDialog();

    void OnEnable() override;

protected:
    void BackAction() override;
};

}  // namespace tinta
