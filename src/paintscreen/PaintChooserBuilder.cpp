// The mode chooser (a tray of the three mode buttons that slides in from the right edge) and the
// tutorial's overlay objects.
#include <string>

#include "localisation/xmlParser.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/TextureCache.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

namespace {

using namespace paintlayout;

constexpr float WrapInset = 0.42f;  // the chooser button's centre left of the right edge
constexpr float TrayHidden = 1.4f;  // the tray's x right of the edge while closed
constexpr float TrayY = 1.5f;       // above the chooser button
constexpr float ModeButton = 0.66f;
// Text slots of the mode labels (entries 87, 88, 89).
constexpr int StandardLabelSlot = 164, ShadesLabelSlot = 165, MyPaletteLabelSlot = 166;

// A mode button with its label to its left; the button rises into place when its animator's
// "PokreniTrecuAnimaciju" is set.
GameObject& MakeModeButton(Engine& engine, GameObject& tray, const char* name, const char* icon, float y,
                           GameObject*& label, int slot, xmlParser* xml, Animator*& animator) {
    const Vec3 at = tray.WorldPosition() + Vec3{0, y, 0};
    GameObject& button =
        MakeRoundButton(engine, &tray, name, icon, at - Vec3{0, 0.3f, 0}, ModeButton, layers::Buttons);
    button.GetComponent<BoxCollider>()->SetEnabled(false);
    auto* press = button.GetComponent<Animator>();
    press->clips = {AnimationClip::Press(),
                    AnimationClip::Slide("PokreniTrecuAnimaciju", {0, 0.3f, 0}, 0.15f)};
    animator = press;
    GameObject& labelObject = tray.CreateChild(std::string(name) + "Label");
    labelObject.SetWorldPosition(at + Vec3{-1.25f, 0, 0});
    MakeSprite(engine, &labelObject, "Pill", "UI/button_pill", labelObject.WorldPosition(), {1.6f, 0.5f},
               layers::Buttons, 0);
    GameObject& text =
        MakeTextSlot(engine, &labelObject, "Text", labelObject.WorldPosition(), 0.22f, Plum, layers::Buttons);
    text.GetComponent<TextMesh>()->sortingOrder = 1;
    if (xml) xml->RegisterSlot(slot, text.GetComponent<TextMesh>());
    labelObject.SetActive(false);
    label = &labelObject;
    return button;
}

}  // namespace

void BuildModeChooser(Engine& engine, GameObject& palette, PaintScreen& screen, xmlParser* xml) {
    const Vec3 o = palette.WorldPosition();
    GameObject& wrap = palette.CreateChild("ColorPaletteChooserWrap");
    wrap.SetWorldPosition(o + Vec3{HudReferenceHalfWidth, TopRowY, 0});
    screen.ColorPaletteChooserWrap = &wrap;
    // The wrap sits on the edge itself; its collider and look lie inside the screen.
    wrap.AddComponent<BoxCollider>(Vec3{-WrapInset, 0, 0}, Vec3{SmallButton, SmallButton, 0.01f});
    wrap.AddComponent<Animator>();
    const Vec3 button = wrap.WorldPosition() + Vec3{-WrapInset, 0, 0};
    MakeSprite(engine, &wrap, "Disc", "UI/button_round", button, {SmallButton, SmallButton}, layers::Buttons,
               0);
    MakeSprite(engine, &wrap, "Icon", "UI/icon_palette_chooser", button,
               {SmallButton * 0.8f, SmallButton * 0.8f}, layers::Buttons, 1);

    // Animator1 (also the closing stage, Animator5) slides the tray in; Animator2 lifts its card.
    GameObject& tray = wrap.CreateChild("ChooserTray");
    tray.SetLocalPosition({TrayHidden, TrayY, 0});
    auto& trayAnimator = tray.AddComponent<Animator>(std::vector<AnimationClip>{
        AnimationClip::Slide("OkiniPrvuAnimaciju", {-TrayHidden - 0.5f, 0, 0}, 0.25f)});
    GameObject& card = MakeSprite(engine, &tray, "ChooserCard", "UI/dialog_panel", tray.WorldPosition(),
                                  {0.95f, 2.5f}, layers::Buttons, -1);
    auto& cardAnimator = card.AddComponent<Animator>(
        std::vector<AnimationClip>{AnimationClip::Slide("PokreniDruguAnimaciju", {0, 0.05f, 0}, 0.2f)});
    Animator* standard = nullptr;
    Animator* shades = nullptr;
    Animator* own = nullptr;
    screen.StandardButton = &MakeModeButton(engine, tray, "StandardButton", "UI/icon_mode_standard", 0.78f,
                                            screen.standardText, StandardLabelSlot, xml, standard);
    screen.ShadesButton = &MakeModeButton(engine, tray, "ShadesButton", "UI/icon_mode_shades", 0,
                                          screen.shadesText, ShadesLabelSlot, xml, shades);
    screen.MyPalleteButton = &MakeModeButton(engine, tray, "MyPalleteButton", "UI/icon_mode_own", -0.78f,
                                             screen.myPaletteText, MyPaletteLabelSlot, xml, own);
    screen.animators = {&trayAnimator, &cardAnimator, own, shades, &trayAnimator, standard};
}

void BuildTutorialOverlay(Engine& engine, GameObject& root, PaintScreen& screen) {
    GameObject& tutorial = root.CreateChild("Tutorial");
    tutorial.SetWorldPosition(Hud(HudReferenceHalfWidth, 0));
    screen.Tutorial = &tutorial;
    const auto hint = [&](const char* name, const char* texture, Vec3 at) {
        GameObject& object =
            MakeSprite(engine, &tutorial, name, texture, at, {1.3f, 1.3f}, layers::Buttons, 30);
        object.SetActive(false);
        return &object;
    };
    // Hints are placed relative to the right edge, where Tutorial is pinned.
    screen.TutorialTap = hint("TutorialTap", "UI/hint_tap", Hud(0.3f, -0.3f));
    screen.TutorialPinch = hint("TutorialPinch", "UI/hint_pinch", Hud(0.3f, -0.3f));
    screen.TutorialSwipeLevoDesno = hint("TutorialSwipeLevoDesno", "UI/hint_swipe_left", Hud(0.4f, -3.6f));
    screen.TutorialSwipeGoreDole = hint("TutorialSwipeGoreDole", "UI/hint_swipe_up", Hud(0.4f, -3.4f));
    screen.TutorialSwipeDoleGore = hint("TutorialSwipeDoleGore", "UI/hint_swipe_down", Hud(0.4f, -2.4f));
    GameObject& info = MakeSprite(engine, &tutorial, "tutInfo", "UI/icon_info", Hud(2.2f, 2.3f), {0.5f, 0.5f},
                                  layers::Buttons, 30);
    info.SetActive(false);
    screen.tutInfo = &info;
    GameObject& completed = MakeSprite(engine, &tutorial, "tutCompleted", "UI/icon_yes", Hud(0, 0.5f),
                                       {1.2f, 1.2f}, layers::Buttons, 30);
    completed.SetActive(false);
    screen.tutCompleted = &completed;

    // The long-tap hint points at the undo button from the left edge; it is mirrored there.
    GameObject& longTapAnchor = root.CreateChild("TutorialLongTapAnchor");
    longTapAnchor.SetWorldPosition(Hud(0, 2.7f));
    GameObject& longTap = longTapAnchor.CreateChild("TutorialLongTap");
    longTap.SetLocalPosition({HudCentreX - HudReferenceHalfWidth, 1.2f, 0});
    auto& longTapSprite =
        longTap.AddComponent<SpriteRenderer>(Textures(engine).Get("UI/hint_long_tap"), Vec2{1.3f, 1.3f});
    longTapSprite.sortingLayer = layers::Buttons;
    longTapSprite.sortingOrder = 30;
    longTap.SetActive(false);
    screen.TutorialLongTap = &longTap;

    // The caption slides in to (100, 3.1, -5) from 1 unit above, so its parent is the world origin.
    GameObject& caption = root.CreateChild("TutorialText");
    caption.SetLocalPosition({HudCentreX, 4.1f, -5});
    MakeSprite(engine, &caption, "CaptionCard", "UI/dialog_panel", {HudCentreX, 4.1f, -5}, {4.8f, 0.9f},
               layers::Buttons, 31);
    GameObject& captionText = MakeTextSlot(engine, &caption, "TutorialTextMesh", {HudCentreX, 4.1f, -5},
                                           0.24f, Plum, layers::Buttons);
    captionText.GetComponent<TextMesh>()->sortingOrder = 32;
    captionText.GetComponent<TextMesh>()->wrapWidth = 4.4f;
    caption.SetActive(false);
    screen.TutorialText = &caption;
    screen.TutorialTextMesh = captionText.GetComponent<TextMesh>();
}

}  // namespace tinta
