// The tutorial's overlay: the gesture hints, the completion badge and the sliding caption, all hidden
// until a tutorial step shows them.
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TutorialHint.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "paintscreen/TutorialText.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

using namespace paintlayout;

constexpr Vec2 HintSize{1.4f, 1.4f};
constexpr int HintOrder = 30;                  // over the palette's pens
constexpr Vec3 LongTapHand{-2.2f, -0.62f, 0};  // fingertip on the undo button, in the mirrored hint's axes
constexpr int LongTapOrder = 45;               // over the caption's rim, which it touches
constexpr Vec2 CaptionSize{4.9f, 0.95f};
constexpr float CaptionDrop = 0.42f;  // the card hangs this far below the caption's place, under the header
constexpr int CaptionOrder = 40;

struct HintDesc {
    const char* name = "";                   // object name
    const char* art = "";                    // resource path of the hand's art
    const char* mouseArt = "";               // the same gesture for a mouse user
    Vec3 position{};                         // world centre
    HintGesture gesture = HintGesture::Tap;  // how the hand moves
    Vec3 direction{};                        // world units a swipe travels
};

GameObject& MakeHint(Engine& engine, GameObject& parent, const HintDesc& desc) {
    GameObject& hint = MakeSprite(engine, &parent,
                                  {.name = desc.name,
                                   .texture = desc.art,
                                   .position = desc.position,
                                   .size = HintSize,
                                   .layer = layers::Buttons,
                                   .order = HintOrder});
    auto& motion = hint.AddComponent<TutorialHint>();
    motion.gesture = desc.gesture;
    motion.direction = desc.direction;
    motion.touchArt = desc.art;
    motion.mouseArt = desc.mouseArt;
    hint.SetActive(false);
    return hint;
}

GameObject& BuildCaption(Engine& engine, GameObject& root, PaintScreen& screen) {
    // The caption slides to (100, 3.1, -5) in its parent, so it hangs from the root at the origin.
    GameObject& caption = root.CreateChild("TutorialText");
    caption.SetLocalPosition(TutorialText::RaisedPosition);
    const Vec3 centre = TutorialText::RaisedPosition + Vec3{0, -CaptionDrop, 0};
    GameObject& card = MakeDialogCard(engine, &caption, "CaptionCard", centre, CaptionSize, layers::Buttons);
    for (int i = 0; i < card.ChildCount(); ++i)
        if (auto* sprite = card.GetChild(i)->GetComponent<SpriteRenderer>())
            sprite->sortingOrder = CaptionOrder;
    TextMesh& text = MakeLabel(engine, &caption,
                               {.name = "TutorialTextMesh",
                                .position = centre,
                                .size = 0.25f,
                                .layer = layers::Buttons,
                                .wrapWidth = CaptionSize.x - 0.5f});
    text.sortingOrder = CaptionOrder + 1;
    text.box = {CaptionSize.x - 0.4f, CaptionSize.y - 0.12f};
    caption.AddComponent<TutorialText>();
    caption.SetActive(false);
    screen.TutorialTextMesh = &text;
    return caption;
}

}  // namespace

void BuildTutorialOverlay(Engine& engine, GameObject& root, PaintScreen& screen) {
    // Pinned to the right edge with its hints, so on wide screens they stay by the palette's end.
    GameObject& tutorial = root.CreateChild("Tutorial");
    tutorial.SetWorldPosition(Hud(HudReferenceHalfWidth, 0));
    screen.Tutorial = &tutorial;

    // tutInfo holds the hints; the completion message hides it, so no hint shows under the badge.
    GameObject& info = tutorial.CreateChild("tutInfo");
    screen.tutInfo = &info;
    screen.TutorialTap = &MakeHint(engine, info,
                                   {.name = "TutorialTap",
                                    .art = "UI/hint_tap",
                                    .mouseArt = "UI/hint_mouse_click",
                                    .position = Hud(0.35f, 0.1f)});
    screen.TutorialPinch = &MakeHint(engine, info,
                                     {.name = "TutorialPinch",
                                      .art = "UI/hint_pinch",
                                      .mouseArt = "UI/hint_mouse_wheel",
                                      .position = Hud(0.35f, 0.1f),
                                      .gesture = HintGesture::Pinch});
    screen.TutorialSwipeLevoDesno = &MakeHint(engine, info,
                                              {.name = "TutorialSwipeLevoDesno",
                                               .art = "UI/hint_swipe_left",
                                               .mouseArt = "UI/hint_mouse_drag_left",
                                               .position = Hud(1.1f, -3.35f),
                                               .gesture = HintGesture::Swipe,
                                               .direction = {-2.0f, 0, 0}});
    // Gore-dole teaches raising the panel, dole-gore lowering it, as their captions say.
    screen.TutorialSwipeGoreDole = &MakeHint(engine, info,
                                             {.name = "TutorialSwipeGoreDole",
                                              .art = "UI/hint_swipe_up",
                                              .mouseArt = "UI/hint_mouse_drag_up",
                                              .position = Hud(1.3f, -3.9f),
                                              .gesture = HintGesture::Swipe,
                                              .direction = {0, 1.0f, 0}});
    screen.TutorialSwipeDoleGore = &MakeHint(engine, info,
                                             {.name = "TutorialSwipeDoleGore",
                                              .art = "UI/hint_swipe_down",
                                              .mouseArt = "UI/hint_mouse_drag_down",
                                              .position = Hud(1.3f, -2.15f),
                                              .gesture = HintGesture::Swipe,
                                              .direction = {0, -1.0f, 0}});

    GameObject& completed = tutorial.CreateChild("tutCompleted");
    completed.SetWorldPosition(Hud(0, 0.4f));
    MakeSprite(engine, &completed,
               {.name = "Badge",
                .texture = "UI/icon_yes",
                .position = Hud(0, 0.4f),
                .size = {1.5f, 1.5f},
                .layer = layers::Buttons,
                .order = HintOrder});
    completed.AddComponent<Animator>(
        std::vector<AnimationClip>{AnimationClip::Blink("Celebrate", 0.8f, 1.0f, 0.86f)});
    completed.GetComponent<Animator>()->SetBool("Celebrate", true);
    completed.SetActive(false);
    screen.tutCompleted = &completed;

    // The long-tap hint is pinned to the left edge and mirrored there (the screen does both), so its
    // hand hangs to the inner side, under the undo button, at a negative local x.
    GameObject& longTapAnchor = root.CreateChild("TutorialLongTapAnchor");
    longTapAnchor.SetWorldPosition(Hud(0, 2.7f));
    GameObject& longTap = longTapAnchor.CreateChild("TutorialLongTap");
    longTap.SetLocalPosition({HudCentreX - HudReferenceHalfWidth, 1.2f, 0});
    GameObject& hand = MakeSprite(engine, &longTap,
                                  {.name = "Hand",
                                   .texture = "UI/hint_long_tap",
                                   .position = {},
                                   .size = {1.5f, 1.5f},
                                   .layer = layers::Buttons,
                                   .order = LongTapOrder});
    hand.SetLocalPosition(LongTapHand);
    auto& holding = hand.AddComponent<TutorialHint>();
    holding.gesture = HintGesture::Hold;
    holding.touchArt = "UI/hint_long_tap";
    holding.mouseArt = "UI/hint_mouse_click";
    longTap.SetActive(false);
    screen.TutorialLongTap = &longTap;

    screen.TutorialText = &BuildCaption(engine, root, screen);
}

}  // namespace tinta
