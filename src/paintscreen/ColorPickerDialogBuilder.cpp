// The colour-picker dialog's card: title, the wheel with its knob, the shade strip with its thumb,
// the preview of the mixed colour and the set-colour button that the paint screen answers.
#include "paintscreen/ColorPickerDialogBuilder.h"

#include <cmath>
#include <memory>

#include "core/ScreensControl.h"
#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "paintscreen/ColorPicker.h"
#include "paintscreen/ColorPickerDialog.h"
#include "paintscreen/MoveSlider.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PickRays.h"
#include "paintscreen/ShadeStrip.h"
#include "paintscreen/ShadeStripBuilder.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 148;     // "Make your own colour"
constexpr int SetColorSlot = 143;  // "Add to palette"
constexpr Vec2 CardSize{4.9f, 6.9f};
constexpr float TitleY = 2.9f;
constexpr float WheelDiameter = 3.1f;
constexpr float KnobSize = 0.5f;
// Where the knob waits on a fresh dialog: part-way out towards a warm coral, so the strip opens in
// colour rather than in white.
constexpr float StartAngle = 0.35f;  // radians, counter-clockwise from red at the right
constexpr float StartReach = 0.62f;  // of the wheel's radius
constexpr float StripY = -1.6f;
constexpr Vec2 StripSize{3.8f, 0.46f};
constexpr float StripFrame = 0.05f;  // plum rim around the strip
constexpr float ThumbSize = 0.66f;
constexpr float RowY = -2.65f;
constexpr float PreviewX = -1.7f;
constexpr float PreviewSize = 0.84f;
constexpr Vec3 SetButtonAt{0.6f, RowY, 0};
constexpr Vec2 SetButtonSize{3.2f, 0.78f};
constexpr Vec3 StripImageCentre{HudCentreX, -200, 0};  // far below every screen

// The dialog's parts lie in front of the shade's collider (z -0.5), the thumb before its strip.
constexpr float PartsZ = -1;
constexpr float ThumbZ = -1.2f;

Vec3 At(float x, float y, float z = PartsZ) {
    return {HudCentreX + x, y, z};
}

SpriteRenderer& Sprite(GameObject& object) {
    return *object.GetComponent<SpriteRenderer>();
}

// The wheel as a sprite on show and as the plane whose material the knob reads.
SpriteRenderer& BuildWheel(Engine& engine, GameObject& dialog, GameObject*& plane) {
    const Vec3 centre = At(ColorPicker::WheelCentre.x, ColorPicker::WheelCentre.y);
    GameObject& wheel = MakeSprite(engine, &dialog,
                                   {.name = "ColorPaleta",
                                    .texture = "UI/color_wheel",
                                    .position = centre,
                                    .size = {WheelDiameter, WheelDiameter},
                                    .layer = layers::DialogButtons,
                                    .order = 1});
    GameObject& planeObject = engine.Scenes().CreateObject(ColorPicker::PlaneName, &dialog);
    planeObject.SetWorldPosition(centre);
    planeObject.AddComponent<PlaneMeshCollider>(Vec2{WheelDiameter, WheelDiameter});
    auto& mesh = planeObject.AddComponent<MeshRenderer>();
    mesh.size = {WheelDiameter, WheelDiameter};
    // A copy the picker may read; a missing wheel image leaves the material empty, and picking idle.
    if (auto art = Textures(engine).Get("UI/color_wheel"))
        mesh.material.mainTexture = std::make_shared<Texture>(*art);
    mesh.SetEnabled(false);  // the sprite shows the wheel; the plane only carries its pixels
    plane = &planeObject;
    return Sprite(wheel);
}

struct Previews {
    SpriteRenderer* shade = nullptr;  // color_bg_active: the colour the set button stores
    SpriteRenderer* hue = nullptr;    // the wheel's colour, unshaded
};

// A disc cut in two: the wheel's colour above, the mixed shade below.
Previews BuildPreview(Engine& engine, GameObject& dialog) {
    const Vec3 centre = At(PreviewX, RowY);
    GameObject& top = MakeSprite(engine, &dialog,
                                 {.name = "PreviewHue",
                                  .texture = "UI/slot_filled",
                                  .position = centre + Vec3{0, PreviewSize / 4, 0},
                                  .size = {PreviewSize, PreviewSize / 2},
                                  .layer = layers::DialogButtons,
                                  .order = 1});
    Sprite(top).uv = {0, 0.5f, 1, 0.5f};
    GameObject& bottom = MakeSprite(engine, &dialog,
                                    {.name = "color_bg_active",
                                     .texture = "UI/slot_filled",
                                     .position = centre + Vec3{0, -PreviewSize / 4, 0},
                                     .size = {PreviewSize, PreviewSize / 2},
                                     .layer = layers::DialogButtons,
                                     .order = 1});
    Sprite(bottom).uv = {0, 0, 1, 0.5f};
    return {&Sprite(bottom), &Sprite(top)};
}

MoveSlider& BuildSlider(Engine& engine, GameObject& dialog, SpriteRenderer*& gradient,
                        SpriteRenderer*& thumbDisc) {
    MakeRect(engine, &dialog,
             {.name = "StripFrame",
              .tint = theme::Ink,
              .position = At(0, StripY),
              .size = {StripSize.x + 2 * StripFrame, StripSize.y + 2 * StripFrame},
              .layer = layers::DialogButtons,
              .order = 1});
    const ShadeStripParts strip = BuildShadeStrip(
        engine, dialog, {At(0, StripY), StripSize, layers::DialogButtons, 2, StripImageCentre});
    gradient = &strip.gradient;
    // The sampling plane maps the strip's width onto the image; taller than the strip, so the
    // thumb's whole reach finds it.
    GameObject& hitPlane = engine.Scenes().CreateObject("ShadeStripPlane", &dialog);
    hitPlane.SetWorldPosition(At(0, StripY));
    hitPlane.AddComponent<PlaneMeshCollider>(Vec2{StripSize.x, ThumbSize * 1.2f});
    GameObject& levo = engine.Scenes().CreateObject("levo", &dialog);
    levo.SetWorldPosition(At(-StripSize.x / 2, StripY));
    GameObject& desno = engine.Scenes().CreateObject("desno", &dialog);
    desno.SetWorldPosition(At(StripSize.x / 2, StripY));

    GameObject& thumb = engine.Scenes().CreateObject(MoveSlider::ThumbName, &dialog);
    const Vec3 at = At(0, StripY, ThumbZ);
    thumb.SetWorldPosition(at);
    thumb.AddComponent<BoxCollider>(Vec3{}, Vec3{ThumbSize * 1.1f, ThumbSize * 1.1f, 0.01f});
    GameObject& disc = MakeSprite(engine, &thumb,
                                  {.name = "color_bg_active_mid",
                                   .texture = "UI/slot_filled",
                                   .position = at,
                                   .size = {ThumbSize * 0.62f, ThumbSize * 0.62f},
                                   .layer = layers::DialogButtons,
                                   .order = 7});
    GameObject& ring = MakeSprite(engine, &thumb,
                                  {.name = "ThumbRing",
                                   .texture = "UI/slot_selected",
                                   .position = at,
                                   .size = {ThumbSize, ThumbSize},
                                   .layer = layers::DialogButtons,
                                   .order = 6});
    Sprite(ring).tint = theme::White;
    thumbDisc = &Sprite(disc);

    auto& slider = thumb.AddComponent<MoveSlider>();
    slider.levo = &levo;
    slider.desno = &desno;
    slider.strip = &strip.strip;
    slider.myRenderTexture = strip.strip.image;
    return slider;
}

// The wheel's colour at the knob's starting place, read from the same image the knob reads.
Color StartColour(const GameObject& plane, Vec2 uv) {
    const auto* mesh = plane.GetComponent<MeshRenderer>();
    if (!mesh || !mesh->material.mainTexture) return theme::White;
    return PixelAtCoord(*mesh->material.mainTexture, uv);
}

}  // namespace

GameObject& BuildColorPickerDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "ColorPickerDialog", CardSize);
    MakeLabel(engine, &dialog,
              {.name = "ColorPickerTitle",
               .position = Hud(0, TitleY),
               .size = 0.3f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.6f,
               .box = {3.8f, 0.9f},  // above the wheel
               .xml = context.xml,
               .slot = TitleSlot});
    MakeDialogCloseButton(engine, &dialog, "closeDialogButton", CardSize);

    GameObject* plane = nullptr;
    SpriteRenderer& wheel = BuildWheel(engine, dialog, plane);
    SpriteRenderer* gradient = nullptr;
    SpriteRenderer* thumbDisc = nullptr;
    MoveSlider& slider = BuildSlider(engine, dialog, gradient, thumbDisc);
    const Previews previews = BuildPreview(engine, dialog);
    MakePill(engine, &dialog,
             {.name = PaintScreen::SetColorButtonName,
              .position = At(SetButtonAt.x, SetButtonAt.y),
              .size = SetButtonSize,
              .icon = "UI/icon_yes",
              .layer = layers::DialogButtons,
              .xml = context.xml,
              .slot = SetColorSlot});

    const Vec2 offset{std::cos(StartAngle) * StartReach * WheelDiameter / 2,
                      std::sin(StartAngle) * StartReach * WheelDiameter / 2};
    const Vec3 knobAt{HudCentreX + ColorPicker::WheelCentre.x + offset.x,
                      ColorPicker::WheelCentre.y + offset.y, 0};
    GameObject& knob = engine.Scenes().CreateObject("ColorPickerKnob", &dialog);
    knob.SetWorldPosition(knobAt);
    GameObject& knobDisc = MakeSprite(engine, &knob,
                                      {.name = "zaBojuKrugMali",
                                       .texture = "UI/slot_filled",
                                       .position = knobAt,
                                       .size = {KnobSize * 0.62f, KnobSize * 0.62f},
                                       .layer = layers::DialogButtons,
                                       .order = 5});
    MakeSprite(engine, &knob,
               {.name = "KnobRing",
                .texture = "UI/slot_selected",
                .position = knobAt,
                .size = {KnobSize, KnobSize},
                .layer = layers::DialogButtons,
                .order = 4});

    auto& picker = knob.AddComponent<ColorPicker>();
    picker.color_bg_active = previews.shade;
    picker.color_bg_active_mid = thumbDisc;
    picker.gradient = gradient;
    picker.colorPaleta = &wheel;
    picker.zaBojuKrugMali = &Sprite(knobDisc);
    picker.zaBojuKrugVeci = previews.hue;
    picker.plane = plane;
    picker.mainCam = context.hudCamera;
    picker.moveSlider = &slider;
    slider.mainCam = context.hudCamera;
    slider.color_bg_active = previews.shade;
    slider.color_bg_active_mid = thumbDisc;

    const Color start =
        StartColour(*plane, {0.5f + offset.x / WheelDiameter, 0.5f + offset.y / WheelDiameter});
    for (SpriteRenderer* sprite : {previews.shade, previews.hue, thumbDisc, gradient, picker.zaBojuKrugMali})
        sprite->tint = start;

    AddTouchComponent<ColorPickerDialog>(dialog, context);
    // The paint screen stores the colour its set-colour button finds on this preview.
    if (context.screensControl)
        if (auto* paint = dynamic_cast<PaintScreen*>(context.screensControl->paintScreen))
            paint->spriteForColor = previews.shade;
    return dialog;
}

}  // namespace tinta
