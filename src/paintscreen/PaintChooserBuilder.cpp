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
constexpr Vec2 LabelSize{1.6f, 0.5f};
// Text slots of the mode labels (entries 87, 88, 89).
constexpr int StandardLabelSlot = 164, ShadesLabelSlot = 165, MyPaletteLabelSlot = 166;

// A mode button with its label to its left; the button rises into place when its animator's
// "PokreniTrecuAnimaciju" is set.
struct ModeButtonDesc {
    const char* name = "";  // object name, carried by the collider
    const char* icon = "";  // resource path of the mode's icon
    float y = 0;            // world units above the tray's centre
    int slot = -1;          // text slot of the label shown beside it
};

struct ModeChoice {
    GameObject& button;
    GameObject& label;  // the pill with the mode's name, hidden until the tray opens
    Animator& animator;
};

ModeChoice MakeModeButton(Engine& engine, GameObject& tray, xmlParser* xml, const ModeButtonDesc& desc) {
    const Vec3 at = tray.WorldPosition() + Vec3{0, desc.y, 0};
    GameObject& button = MakeRoundButton(engine, &tray,
                                         {.name = desc.name,
                                          .icon = desc.icon,
                                          .position = at - Vec3{0, 0.3f, 0},
                                          .diameter = ModeButton,
                                          .layer = layers::Buttons});
    button.GetComponent<BoxCollider>()->SetEnabled(false);
    auto* press = button.GetComponent<Animator>();
    press->clips = {AnimationClip::Press(),
                    AnimationClip::Slide("PokreniTrecuAnimaciju", {0, 0.3f, 0}, 0.15f)};
    GameObject& labelObject = tray.CreateChild(std::string(desc.name) + "Label");
    labelObject.SetWorldPosition(at + Vec3{-1.25f, 0, 0});
    // The label is part of the button: it takes the click and shows the press like the icon.
    labelObject.AddComponent<BoxCollider>(Vec3{}, Vec3{LabelSize.x, LabelSize.y, 0.01f}).SetEnabled(false);
    labelObject.AddComponent<Animator>();
    MakeSprite(engine, &labelObject,
               {.name = "Pill",
                .texture = "UI/button_pill",
                .position = labelObject.WorldPosition(),
                .size = LabelSize,
                .layer = layers::Buttons});
    MakeLabel(engine, &labelObject,
              {.name = "Text",
               .position = labelObject.WorldPosition(),
               .size = 0.22f,
               .layer = layers::Buttons,
               .order = 1,
               .xml = xml,
               .slot = desc.slot});
    labelObject.SetActive(false);
    return {button, labelObject, *press};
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
    const ModeChoice standard = MakeModeButton(engine, tray, xml,
                                               {.name = PaintScreen::StandardModeName,
                                                .icon = "UI/icon_mode_standard",
                                                .y = 0.78f,
                                                .slot = StandardLabelSlot});
    const ModeChoice shades = MakeModeButton(
        engine, tray, xml,
        {.name = PaintScreen::ShadesModeName, .icon = "UI/icon_mode_shades", .slot = ShadesLabelSlot});
    const ModeChoice own = MakeModeButton(engine, tray, xml,
                                          {.name = PaintScreen::OwnModeName,
                                           .icon = "UI/icon_mode_own",
                                           .y = -0.78f,
                                           .slot = MyPaletteLabelSlot});
    screen.StandardButton = &standard.button;
    screen.standardText = &standard.label;
    screen.ShadesButton = &shades.button;
    screen.shadesText = &shades.label;
    screen.MyPalleteButton = &own.button;
    screen.myPaletteText = &own.label;
    screen.animators = {&trayAnimator,    &cardAnimator, &own.animator,
                        &shades.animator, &trayAnimator, &standard.animator};
}

}  // namespace tinta
