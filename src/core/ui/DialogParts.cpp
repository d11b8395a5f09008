#include "core/ui/DialogParts.h"

#include <algorithm>
#include <cmath>

#include "core/text/xmlParser.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// dialog_panel is 256 px with 80 px insets; its rim is dotted, so the edges are tiled rather than
// stretched, or the dots would smear into dashes.
constexpr float PanelPixels = 256;
constexpr float PanelInsetPixels = 80;
constexpr float CardCorner = 0.4f;  // world units of one inset
constexpr float EdgeTile = CardCorner * (PanelPixels - 2 * PanelInsetPixels) / PanelInsetPixels;

// button_pill is 420 × 160 px with round caps of 80 px.
constexpr float PillWidthPixels = 420;
constexpr float PillCapPixels = 80;

void SetUv(GameObject& object, Rect uv) {
    object.GetComponent<SpriteRenderer>()->uv = uv;
}

// Pieces along one edge of the card: whole tiles, each a little stretched to fill the length exactly.
int EdgeTiles(float length) {
    return std::max(1, static_cast<int>(std::lround(length / EdgeTile)));
}

}  // namespace

GameObject& MakeDialogCard(Engine& engine, GameObject* parent, std::string name, Vec3 centre, Vec2 size,
                           int layer) {
    GameObject& card = engine.Scenes().CreateObject(std::move(name), parent);
    card.SetWorldPosition(centre);
    const float c = std::min({CardCorner, size.x / 2, size.y / 2});
    const float inset = PanelInsetPixels / PanelPixels;
    const float middle = 1 - 2 * inset;
    const Vec2 inner{size.x - 2 * c, size.y - 2 * c};
    auto piece = [&](Vec3 at, Vec2 pieceSize, Rect uv) {
        GameObject& part =
            MakeSprite(engine, &card, "CardPart", "UI/dialog_panel", centre + at, pieceSize, layer);
        SetUv(part, uv);
    };
    const float x0 = -size.x / 2 + c / 2;
    const float x1 = size.x / 2 - c / 2;
    const float y0 = -size.y / 2 + c / 2;
    const float y1 = size.y / 2 - c / 2;
    piece({x0, y0, 0}, {c, c}, {0, 0, inset, inset});
    piece({x1, y0, 0}, {c, c}, {1 - inset, 0, inset, inset});
    piece({x0, y1, 0}, {c, c}, {0, 1 - inset, inset, inset});
    piece({x1, y1, 0}, {c, c}, {1 - inset, 1 - inset, inset, inset});
    const int across = EdgeTiles(inner.x);
    const float tileX = inner.x / across;
    for (int i = 0; i < across; ++i) {
        const float x = -inner.x / 2 + tileX * (i + 0.5f);
        piece({x, y0, 0}, {tileX, c}, {inset, 0, middle, inset});
        piece({x, y1, 0}, {tileX, c}, {inset, 1 - inset, middle, inset});
    }
    const int down = EdgeTiles(inner.y);
    const float tileY = inner.y / down;
    for (int i = 0; i < down; ++i) {
        const float y = -inner.y / 2 + tileY * (i + 0.5f);
        piece({x0, y, 0}, {c, tileY}, {0, inset, inset, middle});
        piece({x1, y, 0}, {c, tileY}, {1 - inset, inset, inset, middle});
    }
    piece({0, 0, 0}, inner, {inset, inset, middle, middle});
    return card;
}

DialogPill MakeDialogPill(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                          Vec3 centre, Vec2 size, Color tint, int layer) {
    GameObject& button = engine.Scenes().CreateObject(std::move(name), parent);
    button.SetWorldPosition(centre);
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{size.x, size.y, 0.01f});
    button.AddComponent<Animator>();
    const float cap = std::min(size.y / 2, size.x / 2);
    const float capShare = PillCapPixels / PillWidthPixels;
    auto piece = [&](float x, float width, Rect uv) {
        GameObject& part = MakeSprite(engine, &button, "PillPart", "UI/button_pill", centre + Vec3{x, 0, 0},
                                      {width, size.y}, layer);
        SetUv(part, uv);
        part.GetComponent<SpriteRenderer>()->tint = tint;
    };
    piece(-size.x / 2 + cap / 2, cap, {0, 0, capShare, 1});
    piece(0, size.x - 2 * cap, {capShare, 0, 1 - 2 * capShare, 1});
    piece(size.x / 2 - cap / 2, cap, {1 - capShare, 0, capShare, 1});

    float labelCentre = 0;
    if (!icon.empty()) {
        const float iconSize = size.y * 0.78f;
        MakeSprite(engine, &button, "Icon", icon, centre + Vec3{-size.x / 2 + cap, 0, 0},
                   {iconSize, iconSize}, layer, 1);
        labelCentre = iconSize / 2;
    }
    // One line: a longer translation comes with a smaller size factor from its table.
    TextMesh& label =
        MakeDialogLabel(engine, &button, "Label", centre + Vec3{labelCentre, 0, 0}, size.y * 0.36f, 0, layer);
    label.sortingOrder = 2;
    const float iconRoom = icon.empty() ? 0 : size.y * 0.78f;
    label.box = {size.x - cap - iconRoom - 0.1f, size.y * 0.62f};  // clear of the icon and the round ends
    return {button, label};
}

GameObject& MakeDialogCloseButton(Engine& engine, GameObject* parent, std::string name, Vec2 cardSize) {
    // Half over the rim, so it never crowds the card's title.
    constexpr float diameter = 0.72f;
    return MakeRoundButton(engine, parent, std::move(name), "UI/icon_close",
                           HudFront(cardSize.x / 2 - diameter * 0.42f, cardSize.y / 2 - diameter * 0.42f),
                           diameter, layers::DialogButtons);
}

TextMesh& MakeDialogLabel(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                          float wrapWidth, int layer) {
    GameObject& object = MakeTextSlot(engine, parent, std::move(name), position, size, DialogInk, layer);
    auto& text = *object.GetComponent<TextMesh>();
    text.wrapWidth = wrapWidth;
    text.sortingOrder = 2;
    return text;
}

GameObject* FindInScene(Engine& engine, std::string_view name) {
    for (const auto& root : engine.Scenes().Roots()) {
        if (root->Name() == name) return root.get();
        if (GameObject* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void BindTextSlot(xmlParser* tables, int slot, TextMesh& text) {
    if (tables) tables->RegisterSlot(slot, &text);
}

GameObject& MakeCardDialogRoot(Engine& engine, std::string name, Vec2 cardSize) {
    GameObject& dialog = MakeDialogRoot(engine, std::move(name), cardSize);
    // The shared panel is one stretched sprite; ours is nine-sliced so its corners stay round.
    if (GameObject* panel = dialog.FindDescendant("DialogPanel")) panel->SetActive(false);
    MakeDialogCard(engine, &dialog, "DialogCard", Hud(0, 0), cardSize, layers::Dialog);
    return dialog;
}

}  // namespace tinta
