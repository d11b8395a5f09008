// The tutorial's overlay: the gesture hints, the completion badge and the sliding caption, all hidden
// until a tutorial step shows them.
#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "paintscreen/TutorialHint.h"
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

GameObject& MakeHint(Engine& engine, GameObject& parent, const char* name, const char* art, Vec3 at,
                     HintGesture gesture, Vec3 direction = {}) {
    GameObject& hint = MakeSprite(engine, &parent, name, art, at, HintSize, layers::Buttons, HintOrder);
    auto& motion = hint.AddComponent<TutorialHint>();
    motion.gesture = gesture;
    motion.direction = direction;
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
    TextMesh& text = MakeDialogLabel(engine, &caption, "TutorialTextMesh", centre, 0.25f,
                                     CaptionSize.x - 0.5f, layers::Buttons);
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
    screen.TutorialTap =
        &MakeHint(engine, info, "TutorialTap", "UI/hint_tap", Hud(0.35f, 0.1f), HintGesture::Tap);
    screen.TutorialPinch =
        &MakeHint(engine, info, "TutorialPinch", "UI/hint_pinch", Hud(0.35f, 0.1f), HintGesture::Pinch);
    screen.TutorialSwipeLevoDesno = &MakeHint(engine, info, "TutorialSwipeLevoDesno", "UI/hint_swipe_left",
                                              Hud(1.1f, -3.35f), HintGesture::Swipe, {-2.0f, 0, 0});
    // Gore-dole teaches raising the panel, dole-gore lowering it, as their captions say.
    screen.TutorialSwipeGoreDole = &MakeHint(engine, info, "TutorialSwipeGoreDole", "UI/hint_swipe_up",
                                             Hud(1.3f, -3.9f), HintGesture::Swipe, {0, 1.0f, 0});
    screen.TutorialSwipeDoleGore = &MakeHint(engine, info, "TutorialSwipeDoleGore", "UI/hint_swipe_down",
                                             Hud(1.3f, -2.15f), HintGesture::Swipe, {0, -1.0f, 0});

    GameObject& completed = tutorial.CreateChild("tutCompleted");
    completed.SetWorldPosition(Hud(0, 0.4f));
    MakeSprite(engine, &completed, "Badge", "UI/icon_yes", Hud(0, 0.4f), {1.5f, 1.5f}, layers::Buttons,
               HintOrder);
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
    GameObject& hand = MakeSprite(engine, &longTap, "Hand", "UI/hint_long_tap", {}, {1.5f, 1.5f},
                                  layers::Buttons, LongTapOrder);
    hand.SetLocalPosition(LongTapHand);
    hand.AddComponent<TutorialHint>().gesture = HintGesture::Hold;
    longTap.SetActive(false);
    screen.TutorialLongTap = &longTap;

    screen.TutorialText = &BuildCaption(engine, root, screen);
}

}  // namespace tinta
