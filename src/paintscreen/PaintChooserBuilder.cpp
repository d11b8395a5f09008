// The mode chooser: a tray of the three mode buttons that slides in from the right edge.
#include <string>

#include "core/text/xmlParser.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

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
    GameObject& button = MakeRoundButton(engine, &tray,
                                         {.name = name,
                                          .icon = icon,
                                          .position = at - Vec3{0, 0.3f, 0},
                                          .diameter = ModeButton,
                                          .layer = layers::Buttons});
    button.GetComponent<BoxCollider>()->SetEnabled(false);
    auto* press = button.GetComponent<Animator>();
    press->clips = {AnimationClip::Press(),
                    AnimationClip::Slide("PokreniTrecuAnimaciju", {0, 0.3f, 0}, 0.15f)};
    animator = press;
    GameObject& labelObject = tray.CreateChild(std::string(name) + "Label");
    labelObject.SetWorldPosition(at + Vec3{-1.25f, 0, 0});
    MakeSprite(engine, &labelObject,
               {.name = "Pill",
                .texture = "UI/button_pill",
                .position = labelObject.WorldPosition(),
                .size = {1.6f, 0.5f},
                .layer = layers::Buttons});
    MakeLabel(engine, &labelObject,
              {.name = "Text",
               .position = labelObject.WorldPosition(),
               .size = 0.22f,
               .layer = layers::Buttons,
               .order = 1,
               .xml = xml,
               .slot = slot});
    labelObject.SetActive(false);
    label = &labelObject;
    return button;
}

}  // namespace

void BuildModeChooser(Engine& engine, GameObject& palette, PaintScreen& screen, xmlParser* xml) {
    const Vec3 o = palette.WorldPosition();
    GameObject& wrap = palette.CreateChild(PaintScreen::ChooserWrapName);
    wrap.SetWorldPosition(o + Vec3{HudReferenceHalfWidth, TopRowY, 0});
    screen.ColorPaletteChooserWrap = &wrap;
    // The wrap sits on the edge itself; its collider and look lie inside the screen.
    wrap.AddComponent<BoxCollider>(Vec3{-WrapInset, 0, 0}, Vec3{SmallButton, SmallButton, 0.01f});
    wrap.AddComponent<Animator>();
    const Vec3 button = wrap.WorldPosition() + Vec3{-WrapInset, 0, 0};
    MakeSprite(engine, &wrap,
               {.name = "Disc",
                .texture = "UI/button_round",
                .position = button,
                .size = {SmallButton, SmallButton},
                .layer = layers::Buttons});
    MakeSprite(engine, &wrap,
               {.name = "Icon",
                .texture = "UI/icon_palette_chooser",
                .position = button,
                .size = {SmallButton * 0.8f, SmallButton * 0.8f},
                .layer = layers::Buttons,
                .order = 1});

    // Animator1 (also the closing stage, Animator5) slides the tray in; Animator2 lifts its card.
    GameObject& tray = wrap.CreateChild("ChooserTray");
    tray.SetLocalPosition({TrayHidden, TrayY, 0});
    auto& trayAnimator = tray.AddComponent<Animator>(std::vector<AnimationClip>{
        AnimationClip::Slide("OkiniPrvuAnimaciju", {-TrayHidden - 0.5f, 0, 0}, 0.25f)});
    GameObject& card = MakeSprite(engine, &tray,
                                  {.name = "ChooserCard",
                                   .texture = "UI/dialog_panel",
                                   .position = tray.WorldPosition(),
                                   .size = {0.95f, 2.5f},
                                   .layer = layers::Buttons,
                                   .order = -1});
    auto& cardAnimator = card.AddComponent<Animator>(
        std::vector<AnimationClip>{AnimationClip::Slide("PokreniDruguAnimaciju", {0, 0.05f, 0}, 0.2f)});
    Animator* standard = nullptr;
    Animator* shades = nullptr;
    Animator* own = nullptr;
    screen.StandardButton =
        &MakeModeButton(engine, tray, PaintScreen::StandardModeName, "UI/icon_mode_standard", 0.78f,
                        screen.standardText, StandardLabelSlot, xml, standard);
    screen.ShadesButton = &MakeModeButton(engine, tray, PaintScreen::ShadesModeName, "UI/icon_mode_shades", 0,
                                          screen.shadesText, ShadesLabelSlot, xml, shades);
    screen.MyPalleteButton = &MakeModeButton(engine, tray, PaintScreen::OwnModeName, "UI/icon_mode_own",
                                             -0.78f, screen.myPaletteText, MyPaletteLabelSlot, xml, own);
    screen.animators = {&trayAnimator, &cardAnimator, own, shades, &trayAnimator, standard};
}

}  // namespace tinta
