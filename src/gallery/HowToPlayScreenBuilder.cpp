/*
 * Builds the object tree of the how-to-play screen and fills the slots that HowToPlayScreen works
 * with. A table describes the pages; for each entry MakePage creates the picture, the tip label
 * and two hints, and MakeDot the matching dot. Pages start hidden, because ShowPage chooses the
 * visible page, its wording and its hint when the screen is enabled. Everything is laid out for
 * left-to-right reading, and the screen mirrors the buttons and dots later if the language needs
 * it.
 */
#include "gallery/HowToPlayScreenBuilder.h"

#include <string>

#include "core/text/TextIds.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "core/ui/TutorialHint.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/HowToPlayScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr Vec3 PictureCentre{HudCentreX, 1.5f, 0};
// Keeps the 3:2 shape of the art, 4.5 / 3.0 = 480 / 320 = 1.5; other proportions would stretch it
// and put the hint offsets below off their targets.
constexpr Vec2 PictureSize{4.5f, 3.0f};  // the art is 480 × 320
constexpr Vec2 HintSize{1.4f, 1.4f};     // as on the paint screen
constexpr float TipY = -0.85f;
constexpr Vec2 TipBox{4.7f, 1.6f};
constexpr float DotsY = -2.15f;
constexpr float DotSpacing = 0.3f;
constexpr float ButtonsY = -3.3f;
constexpr Vec2 ButtonSize{2.3f, 0.8f};

// Fields left out of a table entry keep these defaults, so an entry with only a path and an offset
// gets a tap hint that has no travel.
struct HintDesc {
    const char* art = "";                    // resource path
    Vec2 at{};                               // centre, relative to the picture's centre
    HintGesture gesture = HintGesture::Tap;  // how it moves
    Vec3 direction{};                        // Swipe: world units travelled
};

struct PageDesc {
    const char* name = "";     // object name of the page
    const char* picture = "";  // resource path of its picture
    TextId tip{};              // its text, in the touch wording
    HintDesc touch;            // the hand
    HintDesc mouse;            // the mouse or its pointer
};

// The paint tutorial's lessons in its order, with the tips the tables keep for them.
const PageDesc Pages[] = {
    {"HowToFill",
     "UI/howto_fill",
     TextId::TipTap,
     {"UI/hint_tap", {0.38f, -0.77f}},
     {"UI/hint_mouse_click", {0.38f, -0.77f}}},
    {"HowToZoom",
     "UI/howto_zoom",
     TextId::TipZoom,
     {"UI/hint_pinch", {0.75f, -0.35f}, HintGesture::Pinch},
     {"UI/hint_mouse_wheel", {0.9f, -0.35f}, HintGesture::Hold}},
    {"HowToPages",
     "UI/howto_pages",
     TextId::TipPages,
     {"UI/hint_swipe_left", {0.7f, -0.5f}, HintGesture::Swipe, {-1.4f, 0, 0}},
     {"UI/hint_mouse_drag_left", {0.7f, -0.5f}, HintGesture::Swipe, {-1.4f, 0, 0}}},
    {"HowToShades",
     "UI/howto_shades",
     TextId::TipShades,
     {"UI/hint_swipe_up", {-0.3f, -0.6f}, HintGesture::Swipe, {0, 0.7f, 0}},
     {"UI/hint_mouse_drag_up", {-0.3f, -0.6f}, HintGesture::Swipe, {0, 0.7f, 0}}},
    {"HowToUndo",
     "UI/howto_undo",
     TextId::TipUndo,
     {"UI/hint_long_tap", {0.05f, -0.2f}, HintGesture::Hold},
     {"UI/hint_mouse_click", {0.05f, -0.2f}, HintGesture::Hold}},
};

// Turns the offset in the table into a position by adding it to the picture's centre: {0.38,
// -0.77} on a centre height of 1.5 puts the hint at y = 0.73. Moving PictureCentre therefore moves
// the hints along with the pictures.
GameObject& MakeHint(Engine& engine, GameObject& page, const std::string& name, const HintDesc& desc) {
    GameObject& hint = MakeSprite(engine, &page,
                                  {.name = name,
                                   .texture = desc.art,
                                   .position = PictureCentre + Vec3{desc.at.x, desc.at.y, 0},
                                   .size = HintSize,
                                   .layer = layers::Content,
                                   .order = 3});
    auto& motion = hint.AddComponent<TutorialHint>();
    motion.gesture = desc.gesture;
    motion.direction = desc.direction;
    return hint;
}

// The tip, the picture and both hints hang under the root, so switching the root on or off takes
// the whole page with it.
HowToPlayScreen::Page MakePage(Engine& engine, GameObject& screen, const PageDesc& desc) {
    GameObject& root = screen.CreateChild(desc.name);
    MakeSprite(engine, &root,
               {.name = "Picture", .texture = desc.picture, .position = PictureCentre, .size = PictureSize});
    // Text wraps at 4.7 - 0.3 = 4.4, which leaves a margin inside the box.
    TextMesh& tip = MakeLabel(engine, &root,
                              {.name = "Tip",
                               .position = Hud(0, TipY),
                               .size = 0.26f,
                               .wrapWidth = TipBox.x - 0.3f,
                               .box = TipBox});
    tip.lineSpacing = 1.1f;
    HowToPlayScreen::Page page;
    page.root = &root;
    page.text = &tip;
    page.touchHint = &MakeHint(engine, root, "TouchHint", desc.touch);
    page.mouseHint = &MakeHint(engine, root, "MouseHint", desc.mouse);
    page.tip = desc.tip;
    root.SetActive(false);
    return page;
}

// Centres the row: with 5 dots, index 0 gives (0 - 2) * 0.3 = -0.6 and index 4 gives 0.6. Dividing
// by 2.0f keeps the half step for an even count, where 4 dots start at -1.5 * 0.3 = -0.45.
GameObject& MakeDot(Engine& engine, GameObject& screen, int index, int count) {
    GameObject& dot = screen.CreateChild("PageDot" + std::to_string(index));
    const Vec3 at = Hud((index - (count - 1) / 2.0f) * DotSpacing, DotsY);
    // The dot object itself must stand at this spot, because Mirror reflects its own position and
    // the sprites move with it; left at its parent's origin, the row would shift as a block
    // instead of reversing.
    dot.SetWorldPosition(at);
    // ShowPage finds the two looks by child index, so Current has to be made first and Other
    // second.
    MakeSprite(engine, &dot,
               {.name = "Current", .texture = "UI/dot_on", .position = at, .size = {0.2f, 0.2f}});
    MakeSprite(engine, &dot,
               {.name = "Other", .texture = "UI/dot_off", .position = at, .size = {0.2f, 0.2f}});
    return dot;
}

}  // namespace

GameObject& BuildHowToPlayScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "TutorialScreen");
    auto& howTo = AddTouchComponent<HowToPlayScreen>(screen, context);
    howTo.xml = context.xml;

    MakeScreenBackground(engine, screen, {0.9f, 0.97f, 1.0f, 1});
    howTo.title = &MakeHeaderBand(engine, screen, -1);
    howTo.backButton = &MakeRoundButton(engine, &screen,
                                        {.name = buttons::Back,
                                         .icon = "UI/icon_back",
                                         .position = Hud(-2.2f, 4.22f),
                                         .diameter = 0.95f,
                                         .layer = layers::Buttons});
    const int count = static_cast<int>(std::size(Pages));
    // Pages and dots grow together, so that dot i belongs to page i, which ShowPage relies on.
    for (int i = 0; i < count; ++i) {
        howTo.pages.push_back(MakePage(engine, screen, Pages[i]));
        howTo.dots.push_back(&MakeDot(engine, screen, i, count));
    }
    const Pill previous = MakePill(engine, &screen,
                                   {.name = HowToPlayScreen::PreviousButtonName,
                                    .position = Hud(-1.3f, ButtonsY),
                                    .size = ButtonSize,
                                    .style = PillStyle::Gallery,
                                    .fill = theme::Sky,
                                    .icon = "UI/icon_back",
                                    .layer = layers::Buttons});
    const Pill next = MakePill(engine, &screen,
                               {.name = HowToPlayScreen::NextButtonName,
                                .position = Hud(1.3f, ButtonsY),
                                .size = ButtonSize,
                                .style = PillStyle::Gallery,
                                .fill = theme::Sun,
                                .icon = "UI/icon_next",
                                .layer = layers::Buttons});
    // Pill refers to its button and label rather than holding them, so these addresses outlive the
    // local variables.
    howTo.previousButton = &previous.button;
    howTo.nextButton = &next.button;
    howTo.previousLabel = &previous.label;
    howTo.nextLabel = &next.label;
    howTo.corners = MakeCorners(engine, screen, GalleryCorners);
    return screen;
}

}  // namespace tinta
