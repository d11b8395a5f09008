/*
 * Builds the pieces the gallery screens share, out of plain objects with sprites, labels and
 * colliders. Depth and draw order are kept apart: world z decides which collider a touch meets
 * first, with boxes at 1, bars at 0.5 and buttons at 0, while sorting layer and order decide what
 * is drawn on top. Screens reach into the boxes and tabs by child index, so the order in which
 * children are created is part of the contract. Art and images left out here are filled in later.
 */
#include "gallery/GalleryPrefabs.h"

#include "core/text/xmlParser.h"
#include "core/ui/Label.h"
#include "core/ui/PanelArt.h"
#include "core/ui/ScenePrefabs.h"
#include "gallery/GalleryNames.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// The card without the margin its texture has on both sides. The box colliders use this edge, so
// the margin around a card takes no touches.
constexpr float CardEdge = BoxSpriteSize * (CardPixels - 2 * CardMargin) / CardPixels;  // world units
constexpr float PictureEdge = BoxSpriteSize * PictureShare;
constexpr float BarsZ = 0.5f;  // in front of the boxes (world z 1), behind the buttons (0)
constexpr float ListZ = 2;     // the list's world z: boxes at local −1 end up at 1
constexpr float TabBarTop = ListBottomY;
// Halfway between the tab bar's upper edge and the bottom of the HUD.
constexpr float TabBarY = (TabBarTop - HudHalfHeight) / 2;
constexpr Vec2 Wide{HudHalfHeight * 4, 0};  // wide enough for landscape screens

// A sprite of a box or tab, placed in its parent's space, with art made by code or already loaded.
struct ChildSpriteDesc {
    std::string name{};                        // object name
    std::shared_ptr<const Texture> texture{};  // its art; none: filled in later
    Vec3 localPosition{};                      // in the parent's space
    Vec2 size{BoxSpriteSize, BoxSpriteSize};   // world units
    int layer = layers::Content;               // sorting layer
    int order = 0;                             // sorting order within the layer
};

// Positions are local here, so the sprite moves, scales and hides with its parent. The object is
// returned so that callers can add a collider or hide it.
GameObject& ChildSprite(GameObject& parent, const ChildSpriteDesc& desc) {
    GameObject& object = parent.CreateChild(desc.name);
    object.SetLocalPosition(desc.localPosition);
    auto& sprite = object.AddComponent<SpriteRenderer>(desc.texture, desc.size);
    sprite.sortingLayer = desc.layer;
    sprite.sortingOrder = desc.order;
    return object;
}

// Expects bottom below top, as the height is their difference. Order −10 draws the band over its
// shadow line at −11 and under the corners at −5.
GameObject& Band(Engine& engine, GameObject& screen, std::string name, float bottom, float top) {
    GameObject& band = MakeRect(engine, &screen,
                                {.name = std::move(name),
                                 .position = {HudCentreX, (bottom + top) / 2, BarsZ},
                                 .size = {Wide.x, top - bottom},
                                 .layer = layers::Buttons,
                                 .order = -10});
    // Stops touches at z 0.5, before they reach boxes scrolled beneath the band at z 1.
    band.AddComponent<BoxCollider>(Vec3{}, Vec3{Wide.x, top - bottom, 0.01f});
    return band;
}

// A vertical fade, dark at the bottom row and clear at the top: the soft edge of a bar.
std::shared_ptr<const Texture> SoftLine() {
    auto faded = std::make_shared<Texture>(1, 24);
    // Alpha falls from 0.14 at row 0 through about 0.07 at row 12 to 0 at row 23. The divisor must
    // be a float: whole-number division would give 0 for all rows but the last.
    for (int y = 0; y < 24; ++y) faded->SetPixel(0, y, {0.16f, 0.11f, 0.24f, 0.14f * (1 - y / 23.0f)});
    faded->Apply();
    return faded;
}

}  // namespace

xmlParser* FindTextTable(Engine& engine) {
    GameObject* object = engine.Scenes().Find("xmlParser");
    return object ? object->GetComponent<xmlParser>() : nullptr;
}

// One result can serve many boxes, which then share the same two textures.
GalleryArt MakeGalleryArt() {
    return {MakeCardTexture(), MakeCardFrameTexture()};
}

// Child order and draw order differ on purpose: the caption is made first and is child 0, but its
// order 3 draws it over the card (0), the thumbnail (1) and the frame (2).
GameObject& MakePictureBox(Engine& engine, GameObject& holder, std::string name, const GalleryArt& art) {
    GameObject& box = holder.CreateChild(std::move(name));
    box.AddComponent<BoxCollider>(Vec3{}, Vec3{CardEdge, CardEdge, 0.01f});
    box.AddComponent<Animator>(std::vector{AnimationClip::Press(0.95f)});
    MakeLabel(engine, &box,
              {.name = "Caption", .position = {}, .size = 0.2f, .layer = layers::Content, .order = 3});
    // Set afterwards because MakeLabel takes a world position, while the caption must sit 0.3
    // above the card's lower edge wherever the box goes. Index 0 holds only while the caption is
    // the first child made.
    box.GetChild(0)->SetLocalPosition({0, -CardEdge / 2 + 0.3f, -0.05f});
    ChildSprite(box, {.name = "Card", .texture = art.card});
    GameObject& thumbnail = box.CreateChild("Thumbnail");
    auto& mesh = thumbnail.AddComponent<MeshRenderer>();
    mesh.size = {PictureEdge, PictureEdge};
    mesh.sortingLayer = layers::Content;
    mesh.sortingOrder = 1;
    ChildSprite(box, {.name = "Frame", .texture = art.frame, .order = 2});
    return box;
}

// Children are made in the order card, frame, caption, image, delete mark. Adding one in between
// would shift the indices that callers use.
GameObject& MakeWorkBox(Engine& engine, GameObject& holder, const GalleryArt& art) {
    GameObject& box = holder.CreateChild("WorkBox");
    box.AddComponent<BoxCollider>(Vec3{}, Vec3{CardEdge, CardEdge, 0.01f});
    box.AddComponent<Animator>(std::vector{AnimationClip::Press(0.95f)});
    ChildSprite(box, {.name = "Card", .texture = art.card});
    ChildSprite(box, {.name = "Frame", .texture = art.frame, .order = 2});
    MakeLabel(engine, &box,
              {.name = "Caption", .position = {}, .size = 0.2f, .layer = layers::Content, .order = 3});
    // The caption is child 2 here, after the card and the frame, not child 0 as in a picture box.
    box.GetChild(2)->SetLocalPosition({0, -CardEdge / 2 + 0.3f, -0.05f});
    // Has no texture yet; order 1 puts it between the card and the frame.
    ChildSprite(box, {.name = "Image", .size = {PictureEdge, PictureEdge}, .order = 1});
    // The mark sits on the card's top-right corner, in front of the box so a ray meets it first.
    constexpr float markSize = 0.8f;
    // A margin of 6 pixels on each side leaves 84 of the 96, so the visible disc is 0.7 units wide
    // at the mark's size of 0.8.
    PanelLook disc;
    disc.width = disc.height = 96;
    disc.margin = 6;
    disc.radius = 48;
    disc.fill = ToColor32(theme::Coral);
    disc.outline = ToColor32(theme::InkRim);
    disc.outlineWidth = 4;
    disc.shadowDrop = 3;
    disc.shadowBlur = 5;
    // The centre lies 0.25 inside the card's corner and half the mark is 0.4, so the mark and its
    // collider reach 0.15 beyond the card.
    GameObject& mark = ChildSprite(box, {.name = "DeleteMark",
                                         .texture = MakePanelTexture(disc),
                                         .localPosition = {CardEdge / 2 - 0.25f, CardEdge / 2 - 0.25f, -0.1f},
                                         .size = {markSize, markSize},
                                         .order = 5});
    mark.AddComponent<BoxCollider>(Vec3{}, Vec3{markSize, markSize, 0.01f});
    mark.AddComponent<Animator>();
    // A child of the mark rather than of the box, so it is hidden, shown and animated together
    // with the disc.
    ChildSprite(mark, {.name = "Icon",
                       .texture = Textures(engine).Get("UI/icon_delete"),
                       .size = {markSize * 0.75f, markSize * 0.75f},
                       .order = 6});
    mark.SetActive(false);
    return box;
}

// The content starts at y = 4.45, one unit above the visible area. The first row at −2.56 lands at
// 1.89, and its sprite, 2.72 high, ends at 3.25, just under the header band's edge at 3.45.
GalleryList MakeGalleryList(Engine& engine, GameObject& screen, Camera* hud, const std::string& name) {
    GameObject& list = engine.Scenes().CreateObject(name, &screen);
    list.SetWorldPosition({HudCentreX, ContentTopY, ListZ});
    GameObject& content = list.CreateChild(name + "Content");
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.viewArea = {HudCentreX - Wide.x / 2, ListBottomY, Wide.x, ListTopY - ListBottomY};
    // The screen's one list: a wider window's side bars and the header and tab bar scroll it too.
    scroll.wheelAnywhere = true;
    // Measured from the content's top, not from the visible area's: 4.45 + 3.65 = 8.1, against a
    // view area 7.1 high.
    scroll.viewHeight = ContentTopY - ListBottomY;
    // Equal heights leave nothing to scroll; whoever fills the list has to set the real content
    // height.
    scroll.contentHeight = scroll.viewHeight;
    scroll.camera = hud;
    return {&scroll, &content};
}

TextMesh& MakeHeaderBand(Engine& engine, GameObject& screen, int titleSlot) {
    Band(engine, screen, "HeaderBar", ListTopY, HudHalfHeight);
    GameObject& line = MakeRect(engine, &screen,
                                {.name = "HeaderShadow",
                                 .position = {HudCentreX, ListTopY - 0.12f, BarsZ},
                                 .size = {Wide.x, 0.24f},
                                 .layer = layers::Buttons,
                                 .order = -11});
    auto& shadow = *line.GetComponent<SpriteRenderer>();
    shadow.texture = SoftLine();
    // Reads the texture from v = 1 down to 0, since SoftLine has its dark row at the bottom.
    shadow.uv = {0, 1, 1, -1};  // dark edge up, against the band
    return MakeLabel(engine, &screen,
                     {.name = "Title",
                      .position = {HudCentreX, (ListTopY + HudHalfHeight) / 2 - 0.05f, 0},
                      .size = 0.46f,
                      .layer = layers::Buttons,
                      .order = 2,
                      .box = {3.3f, (HudHalfHeight - ListTopY) * 0.75f},  // between the corner buttons
                      .xml = FindTextTable(engine),
                      .slot = titleSlot});
}

// Gives both tabs hidden highlights; the caller shows the one for its own screen through child 1.
std::array<GameObject*, 3> MakeGalleryTabBar(Engine& engine, GameObject& screen, TabLabelSlots labelSlots) {
    Band(engine, screen, "TabBar", -HudHalfHeight, TabBarTop);
    GameObject& line = MakeRect(engine, &screen,
                                {.name = "TabBarShadow",
                                 .position = {HudCentreX, TabBarTop + 0.12f, BarsZ},
                                 .size = {Wide.x, 0.24f},
                                 .layer = layers::Buttons,
                                 .order = -11});
    // Needs no flip: the line rises from the bar's edge at −3.65 to −3.41, so its dark bottom row
    // already lies against the bar.
    line.GetComponent<SpriteRenderer>()->texture = SoftLine();

    PanelLook highlightLook;
    // 220 × 118 pixels on 2.2 × 1.18 units is 100 pixels per unit both ways, so the rounded
    // corners are not stretched.
    highlightLook.width = 220;
    highlightLook.height = 118;
    highlightLook.radius = 40;
    highlightLook.margin = 4;
    highlightLook.fill = {255, 236, 186, 255};
    highlightLook.shadowAlpha = 0;
    const auto highlight = MakePanelTexture(highlightLook);

    std::array<GameObject*, 3> tabs{};
    const struct {
        const char* name;
        const char* icon;
        float x;
        int labelSlot;
    } rows[] = {{gallerynames::LibraryTab, "UI/icon_tab_library", -1.3f, labelSlots.library},
                {gallerynames::MyWorksTab, "UI/icon_tab_my_works", 1.3f, labelSlots.myWorks}};
    // Fills two of the three entries; the last keeps the null it was initialised with.
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{HudCentreX + rows[i].x, TabBarY, 0};
        GameObject& tab = engine.Scenes().CreateObject(rows[i].name, &screen);
        tab.SetWorldPosition(at);
        // Centred 1.3 to either side and 2.4 wide, the two touch areas leave 0.2 free between
        // them. At z 0 they lie in front of the band's collider.
        tab.AddComponent<BoxCollider>(Vec3{}, Vec3{2.4f, 1.25f, 0.01f});
        tab.AddComponent<Animator>();
        ChildSprite(tab, {.name = "Icon",
                          .texture = Textures(engine).Get(rows[i].icon),
                          .localPosition = {0, 0.17f, 0},
                          .size = {0.72f, 0.72f},
                          .layer = layers::Buttons,
                          .order = 1});
        // Must stay the second child made. Its default order 0 draws it behind the icon (1) and
        // the label (2).
        ChildSprite(
            tab, {.name = "Selected", .texture = highlight, .size = {2.2f, 1.18f}, .layer = layers::Buttons})
            .SetActive(false);
        // The label's position is in world units, hence the tab's own position added in; the icon
        // above is placed in the tab's space.
        MakeLabel(engine, &tab,
                  {.name = "Label",
                   .position = {at.x, at.y - 0.36f, 0},
                   .size = 0.21f,
                   .layer = layers::Buttons,
                   .order = 2,
                   .box = {2.0f, 0.34f},  // narrower than the tab: the corners reach in below its ends
                   .xml = FindTextTable(engine),
                   .slot = rows[i].labelSlot});
        tabs[i] = &tab;
    }
    return tabs;
}

}  // namespace tinta
