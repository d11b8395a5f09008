#include "finishing/PhotoFiltersScreenBuilder.h"

#include <array>
#include <memory>
#include <tuple>

#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "core/text/FilterLocalization.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "finishing/FilterStripDrag.h"
#include "finishing/FinishingPrefabs.h"
#include "finishing/PhotoFiltersScreen.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// The composition sits far to the side of the HUD world, on a layer of its own that only its camera
// draws into the render target.
constexpr int CompositionLayer = 9;
constexpr Vec3 CompositionCentre{600, 0, 0};
constexpr float CompositionSize = 10;  // world units, seen whole by an orthographic size of 5

// Text slots of the screen's captions.
constexpr int TitleSlot = 140;
constexpr int ShareCaptionSlot = 142;
constexpr int LicenceSlot = 145;
constexpr int MusicAuthorSlot = 149;

// Strip layout: five places across the reference screen, the third one at the centre.
constexpr float FilterSpacing = 1.1f;  // world units between filter buttons
constexpr float StripY = -2.3f;
constexpr float ThumbEdge = 88;   // strip local units
constexpr float FrameEdge = 100;  // strip local units

struct Filter {
    BlendMode mode;  // the mode its overlay was drawn for (assets/effects/README.md)
    const char* en;
    const char* fr;
};

// Filter 0 is the plain picture; filter i lays overlay i − 1 over it.
constexpr std::array<Filter, 15> Filters{{
    {BlendMode::Normal, "Original", "Original"},
    {BlendMode::Multiply, "Paper", "Papier"},
    {BlendMode::SoftLight, "Canvas", "Toile"},
    {BlendMode::Multiply, "Watercolour", "Aquarelle"},
    {BlendMode::Multiply, "Vignette", "Vignette"},
    {BlendMode::Screen, "Light leak", "Lumière"},
    {BlendMode::Multiply, "Halftone", "Trame"},
    {BlendMode::Screen, "Crayon", "Craie"},
    {BlendMode::Screen, "Sparkle", "Paillettes"},
    {BlendMode::SoftLight, "Rainbow", "Arc-en-ciel"},
    {BlendMode::Multiply, "Wood", "Bois"},
    {BlendMode::Overlay, "Fabric", "Tissu"},
    {BlendMode::Color, "Old photo", "Photo ancienne"},
    {BlendMode::Normal, "Frame", "Cadre"},
    {BlendMode::Screen, "Glow", "Lueur"},
}};

SpriteRenderer& AddLayerSprite(GameObject& object, int order) {
    auto& sprite = object.AddComponent<SpriteRenderer>(nullptr, Vec2{CompositionSize, CompositionSize});
    sprite.sortingOrder = order;
    object.SetLayer(CompositionLayer);
    return sprite;
}

GameObject& MakeLayer(Engine& engine, GameObject& parent, std::string name) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name), &parent);
    object.SetWorldPosition(CompositionCentre);
    return object;
}

void BuildComposition(Engine& engine, GameObject& screen, PhotoFiltersScreen& component) {
    // The screen sizes its composition when it is shown.
    auto target = std::make_shared<Texture>(1, 1);
    component.myRenderTexture = target;

    GameObject& cameraObject = engine.Scenes().CreateObject("CompositionCamera", &screen);
    cameraObject.SetWorldPosition({CompositionCentre.x, CompositionCentre.y, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = CompositionSize / 2;
    camera.targetTexture = target.get();
    camera.cullingMask = 1u << CompositionLayer;
    camera.clearColor = {1, 1, 1, 1};
    camera.depth = -2;
    camera.SetEnabled(false);  // the screen turns it on for the frames that change the composition
    component.compositionCamera = &camera;

    GameObject& colored = MakeLayer(engine, screen, "spriteColored");
    AddLayerSprite(colored, 0);
    GameObject& mask = MakeLayer(engine, screen, "spriteMask");
    SpriteRenderer& overlay = AddLayerSprite(mask, 1);
    overlay.blendMode = BlendMode::Normal;
    overlay.SetEnabled(false);  // filter 0 lays nothing over the picture
    GameObject& outline = MakeLayer(engine, screen, "spriteOutline");
    // The line art is white around its lines: multiplied, only the lines show.
    AddLayerSprite(outline, 2).blendMode = BlendMode::Multiply;
    outline.SetActive(false);
    component.spriteColored = &colored;
    component.spriteMask = &mask;
    component.spriteOutline = &outline;

    constexpr float PreviewEdge = 4.9f;
    constexpr Vec3 PreviewCentre{HudCentreX, 1.1f, 0};
    MakePictureMat(engine, &screen, PreviewCentre, PreviewEdge);
    GameObject& preview = engine.Scenes().CreateObject("Preview", &screen);
    preview.SetWorldPosition(PreviewCentre);
    auto& shown = preview.AddComponent<SpriteRenderer>(target, Vec2{PreviewEdge, PreviewEdge});
    shown.sortingLayer = layers::Content;
    shown.sortingOrder = 5;
}

GameObject& MakeLocalSprite(Engine& engine, GameObject& parent, std::string name, float edge, int order) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name), &parent);
    auto& sprite = object.AddComponent<SpriteRenderer>(nullptr, Vec2{edge, edge});
    sprite.sortingLayer = layers::Content;
    sprite.sortingOrder = order;
    return object;
}

void BuildFilterButton(Engine& engine, GameObject& holder, int index) {
    const Filter& filter = Filters[index];
    GameObject& button = engine.Scenes().CreateObject("Filter" + std::to_string(index), &holder);
    button.SetLocalPosition({index * PhotoFiltersScreen::FilterWidth, 0, 0});
    button.AddComponent<BoxCollider>(Vec3{0, -12, 0}, Vec3{FrameEdge, FrameEdge + 24, 0.01f});
    button.AddComponent<Animator>();

    GameObject& looks = engine.Scenes().CreateObject("Looks", &button);
    GameObject& frame = MakeLocalSprite(engine, looks, "Frame", FrameEdge, 5);
    frame.GetComponent<SpriteRenderer>()->tint =
        index == 0 ? PhotoFiltersScreen::SelectedFrame : PhotoFiltersScreen::UnselectedFrame;
    GameObject& overlay = MakeLocalSprite(engine, looks, "PreviewOverlay", ThumbEdge, 7);
    auto& overlaySprite = *overlay.GetComponent<SpriteRenderer>();
    overlaySprite.blendMode = filter.mode;
    // The strip shows small copies: the full overlays load only when a filter is chosen.
    if (index >= 1)
        overlaySprite.texture = Textures(engine).Get(stored::PhotoEffectsPreviewResource(index - 1));
    overlaySprite.SetEnabled(overlaySprite.texture != nullptr);
    MakeLocalSprite(engine, looks, "PreviewPicture", ThumbEdge, 6);

    GameObject& caption = engine.Scenes().CreateObject("FilterName", &button);
    caption.SetLocalPosition({0, -FrameEdge / 2 - 14, 0});
    auto& text = caption.AddComponent<TextMesh>();
    text.characterSize = 15;
    text.color = theme::Ink;
    text.sortingLayer = layers::Buttons;
    auto& name = caption.AddComponent<FilterLocalization>();
    name.en_FilterName = filter.en;
    name.fr_FilterName = filter.fr;
    name.entry = index;
    text.box = {PhotoFiltersScreen::FilterWidth - 6, 22};
}

void BuildStrip(Engine& engine, GameObject& screen, PhotoFiltersScreen& component, Camera* hud) {
    // Strip local units are filter widths of 105, so the scroll targets read as whole filters.
    GameObject& strip = engine.Scenes().CreateObject("FilterStrip", &screen);
    strip.SetWorldPosition({HudCentreX - 2 * FilterSpacing, StripY, 0});
    const float scale = FilterSpacing / PhotoFiltersScreen::FilterWidth;
    strip.SetLocalScale({scale, scale, 1});
    GameObject& container = engine.Scenes().CreateObject("Container", &strip);
    GameObject& holder = engine.Scenes().CreateObject("FilterHolder", &container);
    for (int i = 0; i < static_cast<int>(Filters.size()); ++i) BuildFilterButton(engine, holder, i);
    component.Container = &container;
    component.filterHolder = &holder;

    auto& drag = screen.AddComponent<FilterStripDrag>();
    drag.screen = &component;
    drag.HudCamera = hud;
    drag.dragArea = {0, StripY - 0.85f, 2 * HudCentreX, 1.5f};
    // The last filter may come as far in as the fourth place.
    drag.minX = (3 - static_cast<float>(Filters.size() - 1)) * PhotoFiltersScreen::FilterWidth;
    drag.maxX = 0;
}

}  // namespace

GameObject& BuildPhotoFiltersScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "PhotoFiltersScreen");
    MakeScreenBackground(engine, screen, theme::Cream);
    const CornerDecorations corners = MakeCorners(engine, screen, {});
    MakeHeaderButton(engine, screen, buttons::Back, "UI/icon_back", -1);
    MakeLabel(engine, &screen,
              {.name = "FiltersTitle",
               .position = Hud(0.25f, 4.15f),
               .size = 0.36f,
               .layer = layers::Buttons,
               .box = {3.4f, 0.8f},  // from the back button as far again to the right
               .xml = context.xml,
               .slot = TitleSlot});

    auto& component = AddTouchComponent<PhotoFiltersScreen>(screen, context);
    component.paintControl = context.screensControl ? context.screensControl->paintControl : nullptr;
    KeepCorners(component, corners);

    BuildComposition(engine, screen, component);
    BuildStrip(engine, screen, component, context.hudCamera);

    MakePill(engine, &screen,
             {.name = PhotoFiltersScreen::ShareButtonName,
              .position = Hud(0, -3.7f),
              .size = {3.5f, 0.95f},
              .style = PillStyle::Screen,
              .icon = "UI/icon_share",
              .layer = layers::Buttons,
              .xml = context.xml,
              .slot = ShareCaptionSlot});
    // The music credits: two centred lines between the bottom corners.
    for (const auto& [name, y, slot] :
         {std::tuple{PhotoFiltersScreen::MusicAuthorButtonName, -4.5f, MusicAuthorSlot},
          std::tuple{PhotoFiltersScreen::LicenceName, -4.78f, LicenceSlot}}) {
        TextMesh& credit = MakeLabel(engine, &screen,
                                     {.name = name,
                                      .position = Hud(0, y),
                                      .size = 0.15f,
                                      .layer = layers::Buttons,
                                      .box = {3.0f, 0.28f},
                                      .xml = context.xml,
                                      .slot = slot});
        credit.color = theme::WithAlpha(theme::Ink, 0.75f);
        credit.Object().AddComponent<BoxCollider>(Vec3{}, Vec3{2.4f, 0.28f, 0.01f});
    }

    // Above every screen, so it can cover the switch to the share screen, which hides it again.
    GameObject& cover = MakeRect(engine, nullptr,
                                 {.name = PhotoFiltersScreen::BlackScreenName,
                                  .tint = {0, 0, 0, 1},
                                  .position = Hud(0, 0),
                                  .size = {HudHalfHeight * 4, HudHalfHeight * 2},
                                  .layer = layers::DialogButtons + 10});
    cover.SetActive(false);
    component.BlackScreen = &cover;
    return screen;
}

}  // namespace tinta
