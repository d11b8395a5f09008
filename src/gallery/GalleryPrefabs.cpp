#include "gallery/GalleryPrefabs.h"

#include "core/text/xmlParser.h"
#include "core/ui/ScenePrefabs.h"
#include "gallery/CardArt.h"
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

constexpr float CardEdge = BoxSpriteSize * (CardPixels - 2 * CardMargin) / CardPixels;  // world units
constexpr float PictureEdge = BoxSpriteSize * PictureShare;
constexpr float BarsZ = 0.5f;        // in front of the boxes (world z 1), behind the buttons (0)
constexpr float ListZ = 2;           // the list's world z: boxes at local −1 end up at 1
constexpr float PixelsPerUnit = 96;  // texture pixels per world unit of the drawn panels
constexpr float TabBarTop = ListBottomY;
constexpr float TabBarY = (TabBarTop - HudHalfHeight) / 2;
constexpr Vec2 Wide{HudHalfHeight * 4, 0};  // wide enough for landscape screens

GameObject& Sprite(GameObject& parent, std::string name, std::shared_ptr<const Texture> texture,
                   Vec3 localPosition, Vec2 size, int layer, int order) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(localPosition);
    auto& sprite = object.AddComponent<SpriteRenderer>(std::move(texture), size);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return object;
}

GameObject& Band(Engine& engine, GameObject& screen, std::string name, float bottom, float top) {
    GameObject& band =
        MakeRect(engine, &screen, std::move(name), {1, 1, 1, 1}, {HudCentreX, (bottom + top) / 2, BarsZ},
                 {Wide.x, top - bottom}, layers::Buttons, -10);
    band.AddComponent<BoxCollider>(Vec3{}, Vec3{Wide.x, top - bottom, 0.01f});
    return band;
}

// A vertical fade, dark at the bottom row and clear at the top: the soft edge of a bar.
std::shared_ptr<const Texture> SoftLine() {
    auto faded = std::make_shared<Texture>(1, 24);
    for (int y = 0; y < 24; ++y) faded->SetPixel(0, y, {0.16f, 0.11f, 0.24f, 0.14f * (1 - y / 23.0f)});
    faded->Apply();
    return faded;
}

}  // namespace

xmlParser* FindTextTable(Engine& engine) {
    GameObject* object = engine.Scenes().Find("xmlParser");
    return object ? object->GetComponent<xmlParser>() : nullptr;
}

TextMesh& MakeLabel(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                    Color color, int layer, int order, int slot) {
    GameObject& object = MakeTextSlot(engine, parent, std::move(name), position, size, color, layer);
    auto& text = *object.GetComponent<TextMesh>();
    text.sortingOrder = order;
    if (xmlParser* xml = slot >= 0 ? FindTextTable(engine) : nullptr) xml->RegisterSlot(slot, &text);
    return text;
}

GalleryArt MakeGalleryArt() {
    return {MakeCardTexture(), MakeCardFrameTexture()};
}

GameObject& MakePictureBox(Engine& engine, GameObject& holder, std::string name, const GalleryArt& art) {
    GameObject& box = holder.CreateChild(std::move(name));
    box.AddComponent<BoxCollider>(Vec3{}, Vec3{CardEdge, CardEdge, 0.01f});
    box.AddComponent<Animator>(std::vector{AnimationClip::Press(0.95f)});
    MakeLabel(engine, &box, "Caption", {}, 0.2f, Plum, layers::Content, 3, -1);
    box.GetChild(0)->SetLocalPosition({0, -CardEdge / 2 + 0.3f, -0.05f});
    Sprite(box, "Card", art.card, {}, {BoxSpriteSize, BoxSpriteSize}, layers::Content, 0);
    GameObject& thumbnail = box.CreateChild("Thumbnail");
    auto& mesh = thumbnail.AddComponent<MeshRenderer>();
    mesh.size = {PictureEdge, PictureEdge};
    mesh.sortingLayer = layers::Content;
    mesh.sortingOrder = 1;
    Sprite(box, "Frame", art.frame, {}, {BoxSpriteSize, BoxSpriteSize}, layers::Content, 2);
    return box;
}

GameObject& MakeWorkBox(Engine& engine, GameObject& holder, const GalleryArt& art) {
    GameObject& box = holder.CreateChild("WorkBox");
    box.AddComponent<BoxCollider>(Vec3{}, Vec3{CardEdge, CardEdge, 0.01f});
    box.AddComponent<Animator>(std::vector{AnimationClip::Press(0.95f)});
    Sprite(box, "Card", art.card, {}, {BoxSpriteSize, BoxSpriteSize}, layers::Content, 0);
    Sprite(box, "Frame", art.frame, {}, {BoxSpriteSize, BoxSpriteSize}, layers::Content, 2);
    MakeLabel(engine, &box, "Caption", {}, 0.2f, Plum, layers::Content, 3, -1);
    box.GetChild(2)->SetLocalPosition({0, -CardEdge / 2 + 0.3f, -0.05f});
    Sprite(box, "Image", nullptr, {}, {PictureEdge, PictureEdge}, layers::Content, 1);
    // The mark sits on the card's top-right corner, in front of the box so a ray meets it first.
    constexpr float markSize = 0.8f;
    PanelLook disc;
    disc.width = disc.height = 96;
    disc.margin = 6;
    disc.radius = 48;
    disc.fill = {255, 138, 122, 255};
    disc.outline = {61, 44, 94, 255};
    disc.outlineWidth = 4;
    disc.shadowDrop = 3;
    disc.shadowBlur = 5;
    GameObject& mark =
        Sprite(box, "DeleteMark", MakePanelTexture(disc), {CardEdge / 2 - 0.25f, CardEdge / 2 - 0.25f, -0.1f},
               {markSize, markSize}, layers::Content, 5);
    mark.AddComponent<BoxCollider>(Vec3{}, Vec3{markSize, markSize, 0.01f});
    mark.AddComponent<Animator>();
    Sprite(mark, "Icon", Textures(engine).Get("UI/icon_delete"), {}, {markSize * 0.75f, markSize * 0.75f},
           layers::Content, 6);
    mark.SetActive(false);
    return box;
}

GalleryList MakeGalleryList(Engine& engine, GameObject& screen, Camera* hud, const std::string& name) {
    GameObject& list = engine.Scenes().CreateObject(name, &screen);
    list.SetWorldPosition({HudCentreX, ContentTopY, ListZ});
    GameObject& content = list.CreateChild(name + "Content");
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.viewArea = {HudCentreX - Wide.x / 2, ListBottomY, Wide.x, ListTopY - ListBottomY};
    scroll.viewHeight = ContentTopY - ListBottomY;
    scroll.contentHeight = scroll.viewHeight;
    scroll.camera = hud;
    return {&scroll, &content};
}

TextMesh& MakeHeaderBand(Engine& engine, GameObject& screen, int titleSlot) {
    Band(engine, screen, "HeaderBar", ListTopY, HudHalfHeight);
    GameObject& line = MakeRect(engine, &screen, "HeaderShadow", {1, 1, 1, 1},
                                {HudCentreX, ListTopY - 0.12f, BarsZ}, {Wide.x, 0.24f}, layers::Buttons, -11);
    auto& shadow = *line.GetComponent<SpriteRenderer>();
    shadow.texture = SoftLine();
    shadow.uv = {0, 1, 1, -1};  // dark edge up, against the band
    TextMesh& title =
        MakeLabel(engine, &screen, "Title", {HudCentreX, (ListTopY + HudHalfHeight) / 2 - 0.05f, 0}, 0.46f,
                  Plum, layers::Buttons, 2, titleSlot);
    title.box = {3.3f, (HudHalfHeight - ListTopY) * 0.75f};  // between the corner buttons
    return title;
}

GameObject& MakePillButton(Engine& engine, GameObject* parent, std::string name, Vec3 position, Vec2 size,
                           Color32 fill, int layer, int labelSlot) {
    PanelLook look;
    look.margin = 6;
    look.width = static_cast<int>(size.x * PixelsPerUnit + 2 * look.margin);
    look.height = static_cast<int>(size.y * PixelsPerUnit + 2 * look.margin);
    look.radius = size.y * PixelsPerUnit / 2;
    look.fill = fill;
    look.outline = {61, 44, 94, 255};
    look.outlineWidth = 3;
    look.shadowDrop = 3;
    look.shadowBlur = 5;
    GameObject& button = engine.Scenes().CreateObject(std::move(name), parent);
    button.SetWorldPosition(position);
    const Vec2 drawn{look.width / PixelsPerUnit, look.height / PixelsPerUnit};
    auto& sprite = button.AddComponent<SpriteRenderer>(MakePanelTexture(look), drawn);
    sprite.sortingLayer = layer;
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{size.x, size.y, 0.01f});
    button.AddComponent<Animator>();
    MakeLabel(engine, &button, "Label", position, 0.24f, Plum, layer, 1, labelSlot).box = {size.x - size.y,
                                                                                           size.y * 0.7f};
    return button;
}

std::array<GameObject*, 3> MakeGalleryTabBar(Engine& engine, GameObject& screen, TabLabelSlots labelSlots) {
    Band(engine, screen, "TabBar", -HudHalfHeight, TabBarTop);
    GameObject& line =
        MakeRect(engine, &screen, "TabBarShadow", {1, 1, 1, 1}, {HudCentreX, TabBarTop + 0.12f, BarsZ},
                 {Wide.x, 0.24f}, layers::Buttons, -11);
    line.GetComponent<SpriteRenderer>()->texture = SoftLine();

    PanelLook highlightLook;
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
    } rows[] = {{"LibraryButton", "UI/icon_tab_library", -1.3f, labelSlots.library},
                {"MyWorksButton", "UI/icon_tab_my_works", 1.3f, labelSlots.myWorks}};
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{HudCentreX + rows[i].x, TabBarY, 0};
        GameObject& tab = engine.Scenes().CreateObject(rows[i].name, &screen);
        tab.SetWorldPosition(at);
        tab.AddComponent<BoxCollider>(Vec3{}, Vec3{2.4f, 1.25f, 0.01f});
        tab.AddComponent<Animator>();
        Sprite(tab, "Icon", Textures(engine).Get(rows[i].icon), {0, 0.17f, 0}, {0.72f, 0.72f},
               layers::Buttons, 1);
        Sprite(tab, "Selected", highlight, {}, {2.2f, 1.18f}, layers::Buttons, 0).SetActive(false);
        // Narrower than the tab: the corner decorations reach in below the outer ends.
        MakeLabel(engine, &tab, "Label", {at.x, at.y - 0.36f, 0}, 0.21f, Plum, layers::Buttons, 2,
                  rows[i].labelSlot)
            .box = {2.0f, 0.34f};
        tabs[i] = &tab;
    }
    return tabs;
}

CornerDecorations MakeGalleryCorners(Engine& engine, GameObject& screen) {
    constexpr float size = 1.2f;
    const struct {
        const char* name;
        const char* texture;
        float y;
        Vec2 pivot;
    } rows[] = {{"coska_goreLevo", "UI/corner_top_left", HudHalfHeight, {0, 1}},
                {"coska_goreDesno", "UI/corner_top_right", HudHalfHeight, {1, 1}},
                {"coska_doleLevo", "UI/corner_bottom_left", -HudHalfHeight, {0, 0}},
                {"coska_doleDesno", "UI/corner_bottom_right", -HudHalfHeight, {1, 0}}};
    std::array<GameObject*, 4> made{};
    for (int i = 0; i < 4; ++i) {
        // Over the bars, under the buttons; the left and right x are set by the corner fit.
        GameObject& corner =
            MakeSprite(engine, &screen, rows[i].name, rows[i].texture,
                       {HudCentreX + (i % 2 ? HudReferenceHalfWidth : -HudReferenceHalfWidth), rows[i].y, 0},
                       {size, size}, layers::Buttons, -5);
        corner.GetComponent<SpriteRenderer>()->pivot = rows[i].pivot;
        made[i] = &corner;
    }
    return {made[0], made[1], made[2], made[3]};
}

}  // namespace tinta
