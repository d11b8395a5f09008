#include "paintscreen/ShadeSliderBuilder.h"

#include "core/ui/ScenePrefabs.h"
#include "paintscreen/MoveSlider2.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/ShadeStrip.h"
#include "paintscreen/ShadeStripBuilder.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr Vec3 StripImageCentre{HudCentreX, -230, 0};  // far below every screen, apart from the dialog's
constexpr float ThumbSize = 0.46f;
constexpr float MagnifierSize = 0.78f;
constexpr float MagnifierRise = 0.72f;  // the circle floats above the finger, so the finger hides none of it
constexpr float ThumbDepth = -0.2f;     // in front of the strip, so the thumb takes the touch

SpriteRenderer& Sprite(GameObject& object) {
    return *object.GetComponent<SpriteRenderer>();
}

// The magnifier: a ring on a short stem above the finger, its disc showing the shade under it.
GameObject& BuildMagnifier(Engine& engine, GameObject& parent, Vec3 at, SpriteRenderer*& disc) {
    // Over the palette card that the circle rises above.
    constexpr int layer = layers::Buttons, order = 30;
    GameObject& krug = engine.Scenes().CreateObject("krug", &parent);
    krug.SetWorldPosition(at);
    const Vec3 top = at + Vec3{0, MagnifierRise, 0};
    MakeRect(engine, &krug,
             {.name = "Stem",
              .tint = theme::Ink,
              .position = at + Vec3{0, MagnifierRise / 2, 0},
              .size = {0.05f, MagnifierRise},
              .layer = layer,
              .order = order});
    MakeSprite(engine, &krug,
               {.name = "Rim",
                .texture = "UI/slot_filled",
                .position = top,
                .size = {MagnifierSize, MagnifierSize},
                .layer = layer,
                .order = order + 1});
    GameObject& inner = MakeSprite(engine, &krug,
                                   {.name = "zaBojuKrugMali",
                                    .texture = "UI/slot_filled",
                                    .position = top,
                                    .size = {MagnifierSize * 0.78f, MagnifierSize * 0.78f},
                                    .layer = layer,
                                    .order = order + 2});
    disc = &Sprite(inner);
    krug.SetActive(false);
    return krug;
}

}  // namespace

MoveSlider2& BuildShadeSlider(Engine& engine, PaintScreen& screen, const ShadeSliderPlace& place) {
    GameObject& panel = *screen.footerObject;
    GameObject& scroller = *screen.scroller;
    const ShadeStripParts strip = BuildShadeStrip(
        engine, panel, {place.centre, place.size, place.layer, place.order, StripImageCentre});
    screen.color_shade_gradient = &strip.gradient;

    // Both children sit at local x 0 on the strip's middle: where the screen puts them back when a
    // pen is chosen.
    GameObject& slider = scroller.CreateChild("ShadeSlider");
    slider.SetWorldPosition(place.centre);
    GameObject& levo = slider.CreateChild("levo");
    levo.SetWorldPosition(place.centre + Vec3{-place.size.x / 2, 0, 0});
    GameObject& desno = slider.CreateChild("desno");
    desno.SetWorldPosition(place.centre + Vec3{place.size.x / 2, 0, 0});
    // The sampling plane spans the strip's width and the thumb's height, so every point where a
    // drag can begin lies on it.
    GameObject& hitPlane = slider.CreateChild("ShadeStripPlane");
    hitPlane.AddComponent<PlaneMeshCollider>(Vec2{place.size.x, ThumbSize * 1.3f});

    const int thumbOrder = place.order + 2;
    const Vec3 thumbAt = place.centre + Vec3{0, 0, ThumbDepth};
    GameObject& thumb = MakeSprite(engine, &slider,
                                   {.name = MoveSlider2::ThumbName,
                                    .texture = "UI/slot_selected",
                                    .position = thumbAt,
                                    .size = {ThumbSize, ThumbSize},
                                    .layer = place.layer,
                                    .order = thumbOrder});
    Sprite(thumb).tint = theme::White;
    thumb.AddComponent<BoxCollider>(Vec3{}, Vec3{ThumbSize * 1.1f, ThumbSize * 1.1f, 0.01f});
    SpriteRenderer* disc = nullptr;
    GameObject& krug = BuildMagnifier(engine, slider, thumbAt, disc);

    auto& moveSlider = thumb.AddComponent<MoveSlider2>();
    moveSlider.levo = &levo;
    moveSlider.desno = &desno;
    moveSlider.mainCam = screen.HudCamera;
    moveSlider.paintControll = screen.paintControl;
    moveSlider.strip = &strip.strip;
    moveSlider.myRenderTexture = strip.strip.image;
    moveSlider.krug = &krug;
    moveSlider.zaBojuKrugMali = disc;
    moveSlider.zaBojuKrugVeci = screen.color_bg_active;
    screen.moveSlider2 = &thumb;
    screen.krug = &krug;
    return moveSlider;
}

}  // namespace tinta
