/*
 * Builds a pill button in two steps. A builder chosen by the style makes the button object with
 * its art and collider, and returns it with a label description that holds just what depends on
 * the look. MakePill then adds the layer, text tables and slot and creates the label as a child of
 * the button. The collider and animator sit on the button itself, so a ray hit yields the button's
 * name and a press acts on art, icon and label together.
 */
#include "core/ui/Pill.h"

#include <algorithm>

#include "core/ui/Label.h"
#include "core/ui/PanelArt.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// button_pill is 420 × 160 px with round caps of 80 px.
constexpr float PillWidthPixels = 420;
constexpr float PillCapPixels = 80;
constexpr float PanelPixelsPerUnit = 96;  // texture pixels per world unit of a drawn pill

// What a look makes before the label: the button with its body and icon, and where its label goes.
struct Body {
    GameObject& button;
    LabelDesc label;
};

GameObject& MakeBareButton(Engine& engine, GameObject* parent, const PillDesc& desc) {
    GameObject& button = engine.Scenes().CreateObject(desc.name, parent);
    // Placed before it has children: they get world positions, and a later move of the button
    // would carry them along.
    button.SetWorldPosition(desc.position);
    return button;
}

// The animator gets no clips here: TouchButtonComponent just sets its "buttonPressed" flag, and
// PulseAnimation falls back to the Press clip when the list is empty.
void MakeTouchable(GameObject& button, Vec2 size) {
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{size.x, size.y, 0.01f});
    button.AddComponent<Animator>();
}

Body MakeDialogBody(Engine& engine, GameObject* parent, const PillDesc& desc) {
    const Vec3 centre = desc.position;
    const Vec2 size = desc.size;
    GameObject& button = MakeBareButton(engine, parent, desc);
    MakeTouchable(button, size);
    // Half the height keeps a cap round. On a pill taller than wide, half the width limits it, so
    // the middle piece cannot get a negative width. For 1.95 × 0.8 the cap is 0.4 and the middle
    // 1.15.
    const float cap = std::min(size.y / 2, size.x / 2);
    const float capShare = PillCapPixels / PillWidthPixels;
    auto piece = [&](float x, float width, Rect uv) {
        GameObject& part = MakeSprite(engine, &button,
                                      {.name = "PillPart",
                                       .texture = "UI/button_pill",
                                       .position = centre + Vec3{x, 0, 0},
                                       .size = {width, size.y},
                                       .layer = desc.layer});
        auto& sprite = *part.GetComponent<SpriteRenderer>();
        sprite.uv = uv;
        sprite.tint = desc.fill;
    };
    piece(-size.x / 2 + cap / 2, cap, {0, 0, capShare, 1});
    // Just this piece stretches: it shows the art between the caps, from 80/420 ≈ 0.19 to 0.81 of
    // the texture's width.
    piece(0, size.x - 2 * cap, {capShare, 0, 1 - 2 * capShare, 1});
    piece(size.x / 2 - cap / 2, cap, {1 - capShare, 0, capShare, 1});

    float labelCentre = 0;
    float iconRoom = 0;
    if (!desc.icon.empty()) {
        const float iconSize = size.y * 0.78f;
        iconRoom = iconSize;
        MakeSprite(engine, &button,
                   {.name = "Icon",
                    .texture = desc.icon,
                    .position = centre + Vec3{-size.x / 2 + cap, 0, 0},
                    .size = {iconSize, iconSize},
                    .layer = desc.layer,
                    .order = 1});
        // The label moves right by half the icon's edge and its box loses the whole edge: at 1.95
        // × 0.8 the icon is 0.624, the shift 0.312 and the box 0.826 wide instead of 1.45.
        labelCentre = iconSize / 2;
    }
    // One line: a longer translation comes with a smaller size factor from its table.
    return {
        button,
        {.name = "Label",
         .position = centre + Vec3{labelCentre, 0, 0},
         .size = size.y * 0.36f,
         .box = {size.x - cap - iconRoom - 0.1f, size.y * 0.62f}}};  // clear of the icon and the round ends
}

Body MakeScreenBody(Engine& engine, GameObject* parent, const PillDesc& desc) {
    const Vec3 position = desc.position;
    const Vec2 size = desc.size;
    GameObject& button = MakeSprite(engine, parent,
                                    {.name = desc.name,
                                     .texture = "UI/button_pill",
                                     .position = position,
                                     .size = size,
                                     .layer = desc.layer});
    button.GetComponent<SpriteRenderer>()->tint = desc.fill;
    MakeTouchable(button, size);
    // The art's middle sits a little above its centre.
    const float y = position.y + size.y * 0.04f;
    float captionX = position.x;
    if (!desc.icon.empty()) {
        const float iconEdge = size.y * 0.62f;
        const float iconX = position.x - size.x / 2 + size.y * 0.5f;
        MakeSprite(engine, &button,
                   {.name = "Icon",
                    .texture = desc.icon,
                    .position = {iconX, y, position.z},
                    .size = {iconEdge, iconEdge},
                    .layer = desc.layer,
                    .order = 1});
        // The caption is centred in the room right of the icon.
        captionX = (iconX + iconEdge / 2 + position.x + size.x / 2 - size.y * 0.2f) / 2;
    }
    // The box is twice the distance from the caption's centre to a limit 0.2 heights inside the
    // right end, less 0.1. At 1.95 × 0.8 around x = 0 that limit is 0.815: with an icon the centre
    // is 0.244 and the box 1.042 wide, without one 0 and 1.53.
    return {button,
            {.name = "Caption",
             .position = {captionX, y, position.z},
             .size = size.y * 0.3f,
             .color = theme::White,
             .box = {2 * (position.x + size.x / 2 - size.y * 0.2f - captionX) - 0.1f, size.y * 0.6f}}};
}

Body MakeGalleryBody(Engine& engine, GameObject* parent, const PillDesc& desc) {
    const Vec2 size = desc.size;
    PanelLook look;
    look.margin = 6;
    // The margin is added on both sides and the sum truncated: 1.95 × 0.8 gives 199 × 88 px.
    look.width = static_cast<int>(size.x * PanelPixelsPerUnit + 2 * look.margin);
    look.height = static_cast<int>(size.y * PanelPixelsPerUnit + 2 * look.margin);
    look.radius = size.y * PanelPixelsPerUnit / 2;
    look.fill = ToColor32(desc.fill);
    look.outline = ToColor32(theme::InkRim);
    look.outlineWidth = 3;
    look.shadowDrop = 3;
    look.shadowBlur = 5;
    GameObject& button = MakeBareButton(engine, parent, desc);
    // Sized from the truncated pixel counts, so a texture pixel stays 1/96 unit. The sprite is
    // thus larger than the pill by its margin, while the collider keeps the plain size.
    const Vec2 drawn{look.width / PanelPixelsPerUnit, look.height / PanelPixelsPerUnit};
    auto& sprite = button.AddComponent<SpriteRenderer>(MakePanelTexture(look), drawn);
    sprite.sortingLayer = desc.layer;
    MakeTouchable(button, size);
    return {button,
            {.name = "Label",
             .position = desc.position,
             .size = 0.24f,
             .order = 1,
             .box = {size.x - size.y, size.y * 0.7f}}};
}

Body MakeBody(Engine& engine, GameObject* parent, const PillDesc& desc) {
    switch (desc.style) {
        case PillStyle::Screen:
            return MakeScreenBody(engine, parent, desc);
        case PillStyle::Gallery:
            return MakeGalleryBody(engine, parent, desc);
        case PillStyle::Dialog:
            break;
    }
    // Dialog leaves the switch by its break, so a value outside the enum gets this look too.
    return MakeDialogBody(engine, parent, desc);
}

}  // namespace

Pill MakePill(Engine& engine, GameObject* parent, const PillDesc& desc) {
    Body body = MakeBody(engine, parent, desc);
    body.label.layer = desc.layer;
    body.label.xml = desc.xml;
    body.label.slot = desc.slot;
    return {body.button, MakeLabel(engine, &body.button, body.label)};
}

}  // namespace tinta
