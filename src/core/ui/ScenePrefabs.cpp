#include "core/ui/ScenePrefabs.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr Vec2 FullScreen{HudHalfHeight * 4, HudHalfHeight * 2};  // covers up to a 2:1 landscape screen
constexpr float CornerSize = 1.3f;
constexpr Color Shade{0.16f, 0.11f, 0.26f, 0.55f};

}  // namespace

GameObject& MakeSprite(Engine& engine, GameObject* parent, std::string name, const std::string& texture,
                       Vec3 position, Vec2 size, int layer, int order) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name), parent);
    object.SetWorldPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>(Textures(engine).Get(texture), size);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return object;
}

GameObject& MakeRect(Engine& engine, GameObject* parent, std::string name, Color tint, Vec3 position,
                     Vec2 size, int layer, int order) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name), parent);
    object.SetWorldPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>(nullptr, size);
    sprite.tint = tint;
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return object;
}

GameObject& MakeRoundButton(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                            Vec3 position, float diameter, int layer) {
    GameObject& button = MakeSprite(engine, parent, std::move(name), "UI/button_round", position,
                                    {diameter, diameter}, layer, 0);
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{diameter, diameter, 0.01f});
    button.AddComponent<Animator>();
    MakeSprite(engine, &button, "Icon", icon, position, {diameter * 0.8f, diameter * 0.8f}, layer, 1);
    return button;
}

GameObject& MakeTextSlot(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                         Color color, int layer) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name), parent);
    object.SetWorldPosition(position);
    auto& text = object.AddComponent<TextMesh>();
    text.characterSize = size;
    text.color = color;
    text.sortingLayer = layer;
    return object;
}

GameObject& MakeScreenRoot(Engine& engine, std::string name) {
    GameObject& screen = engine.Scenes().CreateObject(std::move(name));
    screen.SetActive(false);
    return screen;
}

GameObject& MakeScreenBackground(Engine& engine, GameObject& screen, Color tint) {
    return MakeRect(engine, &screen, "Background", tint, Hud(0, 0), FullScreen, layers::Background);
}

void MakeCorners(Engine& engine, GameObject& screen) {
    const float x = HudReferenceHalfWidth - CornerSize / 2;
    const float y = HudHalfHeight - CornerSize / 2;
    const Vec2 size{CornerSize, CornerSize};
    MakeSprite(engine, &screen, "coska_goreLevo", "UI/corner_top_left", Hud(-x, y), size, layers::Content);
    MakeSprite(engine, &screen, "coska_goreDesno", "UI/corner_top_right", Hud(x, y), size, layers::Content);
    MakeSprite(engine, &screen, "coska_doleLevo", "UI/corner_bottom_left", Hud(-x, -y), size,
               layers::Content);
    MakeSprite(engine, &screen, "coska_doleDesno", "UI/corner_bottom_right", Hud(x, -y), size,
               layers::Content);
}

void MakeGalleryHeader(Engine& engine, GameObject& screen, bool withBackButton) {
    MakeSprite(engine, &screen, "Logo", "UI/logo", Hud(0, 4.05f), {1.5f, 1.5f}, layers::Buttons);
    if (withBackButton)
        MakeRoundButton(engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f,
                        layers::Buttons);
    MakeRoundButton(engine, &screen, "SettingsButton", "UI/icon_settings", Hud(2.0f, 4.15f), 0.95f,
                    layers::Buttons);
}

void MakeTabBar(Engine& engine, GameObject& screen, bool libraryCurrent) {
    constexpr float y = -4.35f;
    MakeRect(engine, &screen, "TabBar", {1, 1, 1, 0.92f}, Hud(0, y), {FullScreen.x, 1.3f}, layers::Content,
             1);
    const float current = libraryCurrent ? -1.1f : 1.1f;
    MakeRect(engine, &screen, "TabHighlight", {1.0f, 0.82f, 0.4f, 1}, Hud(current, y - 0.45f), {1.5f, 0.12f},
             layers::Content, 2);
    MakeRoundButton(engine, &screen, "LibraryButton", "UI/icon_tab_library", Hud(-1.1f, y + 0.05f), 1.0f,
                    layers::Buttons);
    MakeRoundButton(engine, &screen, "MyWorksButton", "UI/icon_tab_my_works", Hud(1.1f, y + 0.05f), 1.0f,
                    layers::Buttons);
}

GameObject& MakeDialogRoot(Engine& engine, std::string name, Vec2 cardSize) {
    GameObject& dialog = engine.Scenes().CreateObject(std::move(name));
    dialog.SetActive(false);
    // The shade lies in front of the screen's buttons and behind the dialog's, so a touch outside the
    // card reaches no button of the screen below.
    GameObject& shade =
        MakeRect(engine, &dialog, "DialogShade", Shade, Hud(0, 0), FullScreen, layers::DialogShade);
    shade.AddComponent<BoxCollider>(Vec3{0, 0, -0.5f}, Vec3{FullScreen.x, FullScreen.y, 0.01f});
    MakeSprite(engine, &dialog, "DialogPanel", "UI/dialog_panel", Hud(0, 0), cardSize, layers::Dialog);
    return dialog;
}

}  // namespace tinta
