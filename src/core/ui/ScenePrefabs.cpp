/*
 * Assembles scene content from two primitives, a textured sprite and a plain tinted rectangle;
 * buttons, corners, backgrounds and dialogs add colliders, children or camera layers to them. Each
 * builder creates its objects at once and returns the root one, so callers can go on adding to it.
 * Draw order comes from the sorting layer and order, while touch order comes from the depth of the
 * colliders along z, and a dialog has to get both right. Screen and dialog roots are returned
 * inactive.
 */
#include "core/ui/ScenePrefabs.h"

#include "core/ui/BarShade.h"
#include "core/ui/HudCamera.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr Vec2 FullScreen{HudHalfHeight * 8, HudHalfHeight * 2};  // covers up to a 4:1 landscape screen
constexpr Color Shade{0.16f, 0.11f, 0.26f, 0.55f};

}  // namespace

GameObject& MakeSprite(Engine& engine, GameObject* parent, const SpriteDesc& desc) {
    GameObject& object = engine.Scenes().CreateObject(desc.name, parent);
    object.SetWorldPosition(desc.position);
    auto& sprite = object.AddComponent<SpriteRenderer>(Textures(engine).Get(desc.texture), desc.size);
    sprite.sortingLayer = desc.layer;
    sprite.sortingOrder = desc.order;
    return object;
}

GameObject& MakeRect(Engine& engine, GameObject* parent, const RectDesc& desc) {
    GameObject& object = engine.Scenes().CreateObject(desc.name, parent);
    object.SetWorldPosition(desc.position);
    // No texture: the tint alone gives the rectangle its colour.
    auto& sprite = object.AddComponent<SpriteRenderer>(nullptr, desc.size);
    sprite.tint = desc.tint;
    sprite.sortingLayer = desc.layer;
    sprite.sortingOrder = desc.order;
    return object;
}

GameObject& MakeRoundButton(Engine& engine, GameObject* parent, const RoundButtonDesc& desc) {
    const float d = desc.diameter;
    GameObject& button = MakeSprite(engine, parent,
                                    {.name = desc.name,
                                     .texture = "UI/button_round",
                                     .position = desc.position,
                                     .size = {d, d},
                                     .layer = desc.layer});
    // The collider is on the named object and the icon has none, so a ray through the icon still
    // reports the button's name. The box is square, so touches just outside the round art at its
    // corners count too.
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{d, d, 0.01f});
    button.AddComponent<Animator>();
    MakeSprite(engine, &button,
               {.name = "Icon",
                .texture = desc.icon,
                .position = desc.position,
                .size = {d * 0.8f, d * 0.8f},
                .layer = desc.layer,
                .order = 1});
    return button;
}

GameObject& MakeScreenRoot(Engine& engine, std::string name) {
    GameObject& screen = engine.Scenes().CreateObject(std::move(name));
    screen.SetActive(false);
    return screen;
}

GameObject& MakeScreenBackground(Engine& engine, GameObject& screen, Color tint) {
    GameObject& background = MakeRect(engine, &screen,
                                      {.name = "Background",
                                       .tint = tint,
                                       .position = Hud(0, 0),
                                       .size = FullScreen,
                                       .layer = layers::Background});
    background.SetLayer(BackdropLayer);  // fills the screen beside a fitted layout too
    return background;
}

GameObject& MakeHeaderButton(Engine& engine, GameObject& screen, std::string name, std::string icon,
                             float side) {
    // side picks the half of the header: −1 puts the centre at x = 98 and 1 at x = 102. The outer
    // edge is then 2.475 from the centre, inside the reference half width of 2.8125.
    return MakeRoundButton(engine, &screen,
                           {.name = std::move(name),
                            .icon = std::move(icon),
                            .position = Hud(side * 2.0f, 4.15f),
                            .diameter = 0.95f,
                            .layer = layers::Buttons});
}

GameObject& MakeCorner(Engine& engine, GameObject& parent, ScreenCorner corner, const CornerDesc& desc) {
    struct Look {
        const char* name;
        const char* texture;
        float x, y;  // the screen corner, as signs
    };
    // Indexed by the value of ScreenCorner, so the rows must keep the order of its enumerators.
    static constexpr Look looks[] = {{"coska_goreLevo", "UI/corner_top_left", -1, 1},
                                     {"coska_goreDesno", "UI/corner_top_right", 1, 1},
                                     {"coska_doleLevo", "UI/corner_bottom_left", -1, -1},
                                     {"coska_doleDesno", "UI/corner_bottom_right", 1, -1}};
    const Look& look = looks[static_cast<int>(corner)];
    // An unpinned corner is centred half its size inside the screen corner, so its outer edges
    // touch the screen's: size 1.3 at the top left gives x = −2.1625 and y = 4.35 from the centre.
    // A pinned one sits on the corner itself, at −2.8125 and 5.
    const float inset = desc.pinned ? 0 : desc.size / 2;
    GameObject& object = MakeSprite(
        engine, &parent,
        {.name = look.name,
         .texture = look.texture,
         .position = Hud(look.x * (HudReferenceHalfWidth - inset), look.y * (HudHalfHeight - inset)),
         .size = {desc.size, desc.size},
         .layer = desc.layer,
         .order = desc.order});
    // Signs become pivot shares, with y upwards: the top left corner (−1, 1) gets the pivot {0,
    // 1}.
    if (desc.pinned)
        object.GetComponent<SpriteRenderer>()->pivot = {look.x < 0 ? 0.0f : 1.0f, look.y < 0 ? 0.0f : 1.0f};
    return object;
}

CornerDecorations MakeCorners(Engine& engine, GameObject& screen, const CornerDesc& desc) {
    return {&MakeCorner(engine, screen, ScreenCorner::TopLeft, desc),
            &MakeCorner(engine, screen, ScreenCorner::TopRight, desc),
            &MakeCorner(engine, screen, ScreenCorner::BottomLeft, desc),
            &MakeCorner(engine, screen, ScreenCorner::BottomRight, desc)};
}

GameObject& MakeShadeBeside(Engine& engine, GameObject& parent, std::string name, Color tint) {
    GameObject& beside = parent.CreateChild(std::move(name));
    auto& shade = beside.AddComponent<BarShade>();
    // Taken by reference, so the loop stores each new bar in the BarShade component. The bars
    // start with no size and cover nothing until they are given one; as children of beside they
    // show and hide with the parent.
    for (GameObject*& bar : shade.bars) {
        bar = &MakeRect(engine, &beside,
                        {.name = "Bar",
                         .tint = tint,
                         .position = Hud(0, 0),
                         .size = {0, 0},
                         .layer = layers::DialogShade});
        bar->SetLayer(BackdropLayer);
    }
    return beside;
}

GameObject& MakeDialogRoot(Engine& engine, std::string name, Vec2 cardSize) {
    GameObject& dialog = engine.Scenes().CreateObject(std::move(name));
    dialog.SetActive(false);
    // The shade lies in front of the screen's buttons and behind the dialog's, so a touch outside the
    // card reaches no button of the screen below.
    GameObject& shade = MakeRect(engine, &dialog,
                                 {.name = "DialogShade",
                                  .tint = Shade,
                                  .position = Hud(0, 0),
                                  .size = FullScreen,
                                  .layer = layers::DialogShade});
    // The offset puts this collider between two depths: dialog buttons placed with HudFront lie at
    // z = −1 and are hit first, while screen buttons placed with Hud lie at 0, behind it.
    shade.AddComponent<BoxCollider>(Vec3{0, 0, -0.5f}, Vec3{FullScreen.x, FullScreen.y, 0.01f});
    MakeShadeBeside(engine, dialog, "DialogShadeBeside", Shade);
    // The card has no collider, so a touch on it between the buttons ends on the shade as well.
    MakeSprite(engine, &dialog,
               {.name = "DialogPanel",
                .texture = "UI/dialog_panel",
                .position = Hud(0, 0),
                .size = cardSize,
                .layer = layers::Dialog});
    return dialog;
}

}  // namespace tinta
