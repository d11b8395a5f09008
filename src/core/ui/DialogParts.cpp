/*
 * Assembles prompt dialogs from sprites and shared prefabs. MakeCardDialogRoot takes the shared
 * dialog root, hides its stretched panel and lays a card built by MakeDialogCard in its place; the
 * close button and answer pair are then added by separate calls and positioned from the HUD
 * centre. The card is cut from one texture into corners, repeated edge pieces and a stretched
 * middle, all children of one object.
 */
#include "core/ui/DialogParts.h"

#include <algorithm>
#include <cmath>

#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// dialog_panel is 256 px with 80 px insets; its rim is dotted, so the edges are tiled rather than
// stretched, or the dots would smear into dashes.
constexpr float PanelPixels = 256;
constexpr float PanelInsetPixels = 80;
constexpr float CardCorner = 0.4f;  // world units of one inset
// The texture's 96 px middle at the corners' scale: 0.4 * 96 / 80 = 0.48 world units. An edge
// piece of this length shows its dots at the same size as the corners do.
constexpr float EdgeTile = CardCorner * (PanelPixels - 2 * PanelInsetPixels) / PanelInsetPixels;

void SetUv(GameObject& object, Rect uv) {
    object.GetComponent<SpriteRenderer>()->uv = uv;
}

// Pieces along one edge of the card: whole tiles, each a little stretched to fill the length exactly.
int EdgeTiles(float length) {
    // Rounding to the nearest count keeps the stretch small, and the minimum of one keeps the
    // callers' division valid when the length is zero.
    return std::max(1, static_cast<int>(std::lround(length / EdgeTile)));
}

}  // namespace

GameObject& MakeDialogCard(Engine& engine, GameObject* parent, std::string name, Vec3 centre, Vec2 size,
                           int layer) {
    GameObject& card = engine.Scenes().CreateObject(std::move(name), parent);
    card.SetWorldPosition(centre);
    // A card narrower or lower than 0.8 gets smaller corners, so opposite corners meet instead of
    // overlapping and the inner size never turns negative.
    const float c = std::min({CardCorner, size.x / 2, size.y / 2});
    const float inset = PanelInsetPixels / PanelPixels;
    // In texture fractions the inset is 80 / 256 = 0.3125, which leaves 0.375 for the middle.
    const float middle = 1 - 2 * inset;
    const Vec2 inner{size.x - 2 * c, size.y - 2 * c};
    // Offsets are measured from the card's centre, while the uv rectangle holds x, y, width and
    // height as fractions of the texture, with y = 0 at the bottom edge.
    auto piece = [&](Vec3 at, Vec2 pieceSize, Rect uv) {
        GameObject& part = MakeSprite(engine, &card,
                                      {.name = "CardPart",
                                       .texture = "UI/dialog_panel",
                                       .position = centre + at,
                                       .size = pieceSize,
                                       .layer = layer});
        SetUv(part, uv);
    };
    // Centres of the corner pieces, half a corner in from the card's edges: a width of 6 puts them
    // at x -2.8 and 2.8.
    const float x0 = -size.x / 2 + c / 2;
    const float x1 = size.x / 2 - c / 2;
    const float y0 = -size.y / 2 + c / 2;
    const float y1 = size.y / 2 - c / 2;
    piece({x0, y0, 0}, {c, c}, {0, 0, inset, inset});
    piece({x1, y0, 0}, {c, c}, {1 - inset, 0, inset, inset});
    piece({x0, y1, 0}, {c, c}, {0, 1 - inset, inset, inset});
    piece({x1, y1, 0}, {c, c}, {1 - inset, 1 - inset, inset, inset});
    // A card 6 wide has 5.2 between its corners: 5.2 / 0.48 rounds to 11 pieces of about 0.473
    // each, which end exactly at the corners.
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
    // The middle is a single stretched piece, unlike the edges.
    piece({0, 0, 0}, inner, {inset, inset, middle, middle});
    return card;
}

GameObject& MakeDialogCloseButton(Engine& engine, GameObject* parent, std::string name, Vec2 cardSize) {
    // Half over the rim, so it never crowds the card's title.
    constexpr float diameter = 0.72f;
    // The centre sits 0.42 of a diameter in from both card edges and the radius is 0.5, so the
    // circle reaches about 0.06 beyond them.
    return MakeRoundButton(
        engine, parent,
        {.name = std::move(name),
         .icon = "UI/icon_close",
         .position = HudFront(cardSize.x / 2 - diameter * 0.42f, cardSize.y / 2 - diameter * 0.42f),
         .diameter = diameter,
         .layer = layers::DialogButtons});
}

void MakeAnswerPair(Engine& engine, GameObject& dialog, const AnswerPairDesc& desc) {
    MakePill(engine, &dialog,
             {.name = desc.yesName,
              .position = HudFront(-desc.x, desc.y),
              .size = desc.size,
              .icon = "UI/icon_yes",
              .xml = desc.xml,
              .slot = desc.yesSlot});
    MakePill(engine, &dialog,
             {.name = desc.noName,
              .position = HudFront(desc.x, desc.y),
              .size = desc.size,
              .icon = "UI/icon_no",
              .xml = desc.xml,
              .slot = desc.noSlot});
}

GameObject* FindInScene(Engine& engine, std::string_view name) {
    // Depth within one root comes before the next root, and the first match wins, so a name used
    // twice yields only one of its objects.
    for (const auto& root : engine.Scenes().Roots()) {
        if (root->Name() == name) return root.get();
        if (GameObject* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject& MakeCardDialogRoot(Engine& engine, std::string name, Vec2 cardSize) {
    GameObject& dialog = MakeDialogRoot(engine, std::move(name), cardSize);
    // The shared panel is one stretched sprite; ours is nine-sliced so its corners stay round.
    if (GameObject* panel = dialog.FindDescendant("DialogPanel")) panel->SetActive(false);
    MakeDialogCard(engine, &dialog, "DialogCard", Hud(0, 0), cardSize, layers::Dialog);
    return dialog;
}

}  // namespace tinta
