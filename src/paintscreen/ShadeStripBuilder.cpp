/*
 * Builds the shade strip twice from one table of pieces: once on show, and once as a stretched
 * copy that a disabled camera can draw into a texture. The ShadeStrip component receives the
 * texture, the camera and the pairs of sprites, and its Render later carries tints from the shown
 * sprite to the copy. The caller tints only the returned gradient, and the copy follows at the
 * next Render.
 */
#include "paintscreen/ShadeStripBuilder.h"

#include <algorithm>
#include <string>

#include "core/ui/ScenePrefabs.h"
#include "paintscreen/ShadeStrip.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr int ImageLayer = 12;  // drawn by the image's camera alone
constexpr float ImageHalf = 1;  // the copy is a 2 × 2 square seen by a camera of size 1

struct Piece {
    const char* name;
    const char* art;
    float x;      // share of the strip's width from its centre
    float width;  // share of the strip's width
};
constexpr Piece Pieces[] = {
    {"ShadeBase", "UI/shade_strip_base", 0, 1},
    {"ShadeLight", "UI/shade_strip_light", -0.25f, 0.5f},
    {"ShadeDark", "UI/shade_strip_dark", 0.25f, 0.5f},
};

}  // namespace

ShadeStripParts BuildShadeStrip(Engine& engine, GameObject& parent, const ShadeStripPlace& place) {
    GameObject& shown = engine.Scenes().CreateObject("ShadeStrip", &parent);
    shown.SetWorldPosition(place.centre);
    GameObject& rig = engine.Scenes().CreateObject("ShadeStripImage", &parent);
    rig.SetWorldPosition(place.imageCentre);
    auto& strip = rig.AddComponent<ShadeStrip>();

    auto image = std::make_shared<Texture>(ShadeStrip::ImageEdge, ShadeStrip::ImageEdge);
    // White matches the camera's clear colour, so sampling before the first drawing gives white.
    std::fill(image->Bytes().begin(), image->Bytes().end(), uint8_t{255});
    image->Apply();
    strip.image = image;
    GameObject& cameraObject = rig.CreateChild("ShadeStripCamera");
    cameraObject.SetWorldPosition(place.imageCentre + Vec3{0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = ImageHalf;
    // The camera gets a bare pointer; the shared pointer in strip.image keeps the texture alive
    // after this function returns.
    camera.targetTexture = image.get();
    camera.cullingMask = 1u << ImageLayer;
    camera.clearColor = {1, 1, 1, 1};
    camera.SetEnabled(false);
    strip.camera = &camera;

    SpriteRenderer* gradient = nullptr;
    // Maps the strip's width onto the 2-unit square. For a width of 4 the factor is 0.5, so the
    // light piece's offset of -1 becomes -0.5 and its copy, 1 unit wide, fills -1 to 0.
    const float stretch = 2 * ImageHalf / place.size.x;
    for (const Piece& piece : Pieces) {
        const int order = place.order + (piece.x == 0 ? 0 : 1);
        const Vec3 offset{piece.x * place.size.x, 0, 0};
        GameObject& onShow = MakeSprite(engine, &shown,
                                        {.name = piece.name,
                                         .texture = piece.art,
                                         .position = place.centre + offset,
                                         .size = {piece.width * place.size.x, place.size.y},
                                         .layer = place.layer,
                                         .order = order});
        GameObject& copy = MakeSprite(engine, &rig,
                                      {.name = std::string(piece.name) + "Copy",
                                       .texture = piece.art,
                                       .position = place.imageCentre + Vec3{offset.x * stretch, 0, 0},
                                       .size = {piece.width * 2 * ImageHalf, 2 * ImageHalf},
                                       .layer = 0,
                                       .order = order});
        // The object's layer is what the camera's culling mask tests; the sorting layer given
        // above does not affect it.
        copy.SetLayer(ImageLayer);
        strip.mirrors.push_back({onShow.GetComponent<SpriteRenderer>(), copy.GetComponent<SpriteRenderer>()});
        if (piece.x == 0) gradient = onShow.GetComponent<SpriteRenderer>();
    }
    return {*gradient, strip};
}

}  // namespace tinta
