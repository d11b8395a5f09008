// "How to play" (screen 10): what the paint tutorial teaches, one gesture a page, each with its
// picture, the hand or mouse that shows the gesture and a short text in the words of the user's
// pointer. Next and previous (or a sideways drag, or the arrow keys) turn the pages; the last page's
// button and the back button return to the last main screen with the settings open again. In a
// right-to-left language the pages run from right to left: next on the left, the first page's dot on
// the right, and a drag or arrow key towards the right brings the next page.
#pragma once

#include <vector>

#include "core/ui/CornerFit.h"
#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class GameObject;
class TextMesh;
class xmlParser;
enum class TextId : int;

class HowToPlayScreen : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* NextButtonName = "HowToPlayNextButton";
    static constexpr const char* PreviousButtonName = "HowToPlayPreviousButton";

    struct Page {
        GameObject* root = nullptr;       // shown while the page is current
        TextMesh* text = nullptr;         // the page's tip
        GameObject* touchHint = nullptr;  // the hand, for a user who has touched the screen
        GameObject* mouseHint = nullptr;  // the mouse or its pointer, for a mouse-only user
        TextId tip{};                     // the tip in its touch wording
    };

    // Scene slots
    std::vector<Page> pages;
    std::vector<GameObject*> dots;  // one per page: child 0 the current look, child 1 the others'
    TextMesh* title = nullptr;
    TextMesh* nextLabel = nullptr;
    TextMesh* previousLabel = nullptr;
    GameObject* previousButton = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* backButton = nullptr;  // pinned to the left edge with the corners
    CornerDecorations corners;
    xmlParser* xml = nullptr;

    HowToPlayScreen();

    void OnEnable() override;
    void Update() override;

    int CurrentPage() const { return page; }
    bool RunsRightToLeft() const { return mirrored; }
    // Shows page index (clamped to the pages there are) in the current language and wording.
    void ShowPage(int index);

protected:
    void BackAction() override;

private:
    void Turn(int step);
    // Mirrors the buttons and dots, built in left-to-right order, when the direction changes.
    void FaceReadingDirection(bool rightToLeft);

    int page = 0;
    float pressX = 0;       // screen x where the pointer went down
    bool mirrored = false;  // laid out right to left
};

}  // namespace tinta
