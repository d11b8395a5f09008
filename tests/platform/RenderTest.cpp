/*
 * Builds small scenes in a headless engine, draws them with the software renderer and compares
 * pixels or draw records with values worked out by hand. The fixture installs the renderer into
 * the engine and adds one camera; a test then adds objects, calls Render to run a single engine
 * frame, and reads the result through At, Frame or DrawnItems. Nothing reaches the frame before
 * Render, so a change to a sprite, camera or texture has to come before that call. Expected
 * positions rest on the scale of 4 pixels per world unit, or 20 where a test enlarges the screen
 * to 200 × 200.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "EngineFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};

// The size is widened to size_t before the multiplication, so the pixel count is not computed in
// int. There is no Apply here; the tests that alter a texture after it has been drawn do call it.
std::shared_ptr<Texture> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, c));
    return t;
}

// A 40 × 40 screen seen by one camera of orthographic size 5: 4 pixels per world unit, the world
// origin at the screen centre.
class RenderTest : public testing::EngineTest {
protected:
    // The base fixture has already made the engine when the renderer reference is bound. The
    // camera is added in the body, after its member initialiser has set it to null.
    RenderTest() : renderer(InstallSoftwareRenderer(*engine)) {
        engine->SetScreenSize(40, 40);
        camera = &AddCamera("Main", 0);
    }

    // The camera stands at z = -10 and objects at z = 0 lie in front of it, so a smaller z means
    // nearer. The orthographic size is left at its default, on which the 4 pixels per unit depend.
    Camera& AddCamera(const std::string& name, float depth) {
        GameObject& o = engine->Scenes().CreateObject(name);
        o.SetLocalPosition({0, 0, -10});
        Camera& c = o.AddComponent<Camera>();
        c.depth = depth;
        c.clearColor = White;
        return c;
    }
    SpriteRenderer& AddSprite(const std::string& name, Vec3 position, Vec2 size, Color tint) {
        GameObject& o = engine->Scenes().CreateObject(name);
        o.SetLocalPosition(position);
        SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
        s.size = size;
        s.tint = tint;
        return s;
    }
    // The screen pixel at world (x, y).
    Color At(float x, float y) const {
        // World (0, 0) is pixel (20, 20), and y grows upwards. The cast drops the fraction, so
        // At(1.1f, 0) reads column 24 (24.4) and At(0.9f, 0) reads column 23 (23.6). The scale is
        // fixed for the default camera and a 40-pixel screen; after a zoom or resize the
        // coordinates no longer match world units.
        return renderer.Frame().GetPixel(static_cast<int>(20 + x * 4), static_cast<int>(20 + y * 4));
    }
    void Render() { engine->RunFrame(1.0 / 60); }

    SoftwareRenderer& renderer;
    Camera* camera = nullptr;
};

TEST_F(RenderTest, SortsByLayerThenOrderThenDistance) {
    struct Case {
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        bool aOnTop;
    } cases[] = {
        {1, 0, 0, 0, 5, 0, true},                              // the higher layer wins over any order
        {0, 0, 0, 1, -5, 0, false}, {0, 3, 0, 0, 2, 0, true},  // same layer: the higher order wins
        {0, 0, 0, 0, 0, 5, true},  // same layer and order: the nearer one (smaller z) on top
        {0, 0, 5, 0, 0, 0, false},  {2, 1, 9, 2, 1, 1, false},
    };
    // Both sprites cover the same 16 × 16 pixels around the centre and are opaque, so the centre
    // pixel shows whichever was drawn last.
    SpriteRenderer& a = AddSprite("A", {}, {4, 4}, Red);
    SpriteRenderer& b = AddSprite("B", {}, {4, 4}, Blue);
    for (const Case& c : cases) {
        // The two sprites are reused, so every key has to be set again for each case; otherwise a
        // value from the previous row would take part in the sort.
        a.sortingLayer = c.layerA, a.sortingOrder = c.orderA, b.sortingLayer = c.layerB,
        b.sortingOrder = c.orderB;
        a.Object().SetLocalPosition({0, 0, c.zA});
        b.Object().SetLocalPosition({0, 0, c.zB});
        Render();
        EXPECT_EQ(At(0, 0), c.aOnTop ? Red : Blue) << c.layerA << "/" << c.orderA << "/" << c.zA;
    }
}

TEST_F(RenderTest, TintMultipliesTextureAndAlphaBlendsOverTheBackground) {
    struct Case {
        Color32 texel;
        Color tint;
        Color32 expected;  // over the white clear colour
    } cases[] = {
        {{255, 255, 255, 255}, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {{200, 100, 50, 255}, {0.5f, 1, 1, 1}, {100, 100, 50, 255}},
        {{0, 0, 0, 255}, {1, 1, 1, 0.5f}, {128, 128, 128, 255}},  // tint alpha fades
        {{0, 0, 255, 128}, {1, 1, 1, 1}, {127, 127, 255, 255}},   // texture alpha fades
        {{255, 0, 0, 0}, {1, 1, 1, 1}, {255, 255, 255, 255}},     // transparent leaves the page
    };
    SpriteRenderer& s = AddSprite("S", {}, {4, 4}, White);
    for (const Case& c : cases) {
        s.texture = Solid(2, 2, c.texel);
        s.tint = c.tint;
        Render();
        const Color32 got = ToColor32(At(0, 0));
        // One step of tolerance allows for rounding. A black texel at tint alpha 0.5 gives 0 × 0.5
        // + 255 × 0.5 = 127.5, expected as 128. The blue texel with alpha 128 lets 127/255 of the
        // white through: 127 in red and green, and 128 + 127 = 255 in blue.
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        // Blending over the opaque background must leave the frame opaque, even where the texel
        // itself is transparent.
        EXPECT_EQ(got.a, 255);
    }
}

TEST_F(RenderTest, PivotSizeScaleAndFillPlaceTheRectangle) {
    SpriteRenderer& s = AddSprite("S", {1, 1, 0}, {2, 1}, Red);
    // With pivot (0, 0) the object's position is the lower left corner of the rectangle rather
    // than its centre.
    s.pivot = {0, 0};
    s.Object().SetLocalScale({2, 2, 1});  // 4 × 2 world units from (1, 1)
    s.fillAmount = 0.5f;                  // only the left 2 units
    Render();
    // The filled part runs from x = 1 to 3 and y = 1 to 3, which is pixels 24 to 31 on both axes.
    // The probes sit right at those edges: 24 and 31 must be red, while 23 and 32 must be white.
    EXPECT_EQ(At(1.1f, 1.1f), Red);
    EXPECT_EQ(At(2.9f, 2.9f), Red);
    EXPECT_EQ(At(3.1f, 1.1f), White) << "beyond the fill";
    EXPECT_EQ(At(0.9f, 1.1f), White);
    EXPECT_EQ(At(1.1f, 3.1f), White);
}

TEST_F(RenderTest, ViewportLetterboxesAndLaterCamerasDrawOver) {
    // The viewport is in fractions of the screen: rows 10 to 29 over the full width. The band is
    // 20 pixels high and shows 2 × 2.5 = 5 units, hence 4 pixels per unit.
    camera->viewport = {0, 0.25f, 1, 0.5f};
    camera->clearColor = Green;
    camera->orthographicSize = 2.5f;  // keeps 4 pixels per unit in the band
    Camera& overlay = AddCamera("Overlay", 1);
    overlay.clearColorBuffer = false;
    // The right half of the band, columns 20 to 39, whose centre is pixel (30, 20). The same dot
    // at the world origin therefore appears a second time, 10 pixels to the right of the main
    // camera's one.
    overlay.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    overlay.orthographicSize = 2.5f;
    AddSprite("Dot", {0, 0, 0}, {1, 1}, Red);  // seen by both cameras
    Render();
    const Texture& f = renderer.Frame();
    EXPECT_EQ(f.GetPixel(5, 5), Black) << "bar below";
    EXPECT_EQ(f.GetPixel(5, 35), Black) << "bar above";
    EXPECT_EQ(f.GetPixel(2, 12), Green);
    EXPECT_EQ(f.GetPixel(20, 20), Red) << "the main camera's dot at the screen centre";
    EXPECT_EQ(f.GetPixel(30, 20), Red) << "the overlay's dot at its own viewport's centre";
    // The pixel (36, 12) lies inside the overlay's viewport but outside its dot, so it would lose
    // the green if the overlay cleared its area.
    EXPECT_EQ(f.GetPixel(36, 12), Green) << "the overlay does not clear";
}

TEST_F(RenderTest, CullingMaskAndClipPlanesHideObjects) {
    SpriteRenderer& onLayer = AddSprite("L", {-2, 0, 0}, {1, 1}, Red);
    onLayer.Object().SetLayer(5);
    AddSprite("Behind", {2, 0, -20}, {1, 1}, Red);  // behind the camera
    // Every bit but number 5 stays set, so the sprite on layer 5 is skipped for its layer alone,
    // while the one at z = -20 passes the mask and is hidden only by its depth.
    camera->cullingMask = ~(1u << 5);
    Render();
    EXPECT_EQ(At(-2, 0), White);
    EXPECT_EQ(At(2, 0), White);
}

TEST_F(RenderTest, RenderTargetIsReadBackAndShownOnScreen) {
    auto target = std::make_shared<Texture>(8, 8);
    Camera& rt = AddCamera("RtCam", 5);  // a higher depth: targets still draw first
    // The camera is given a plain pointer, so the shared pointer in this test has to keep the
    // texture alive while frames are drawn.
    rt.targetTexture = target.get();
    rt.clearColor = Blue;
    rt.cullingMask = 1u << 3;
    rt.orthographicSize = 1;  // 4 pixels per unit on the 8 × 8 target
    // The main camera sees layer 0 only. The red sprite on layer 3 can thus reach the screen only
    // by way of the target texture.
    camera->cullingMask = 1u;
    SpriteRenderer& inTarget = AddSprite("Inside", {0.5f, 0.5f, 0}, {1, 1}, Red);
    inTarget.Object().SetLayer(3);
    SpriteRenderer& screen = AddSprite("Screen", {}, {8, 8}, White);
    screen.texture = target;
    Render();
    const std::vector<Color32> pixels = target->GetPixels32();
    // Pixels are stored row by row from the bottom, at index y × width + x. The sprite covers 0 to
    // 1 unit on both axes, which is pixels 4 to 7 of the target, so (6, 6) is red and (1, 1) keeps
    // the clear colour.
    EXPECT_EQ(pixels[6 * 8 + 6], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels[1 * 8 + 1], (Color32{0, 0, 255, 255}));
    // The target is stretched over 32 screen pixels starting at 4, so one texel takes 4 pixels.
    // At(2, 2) is pixel 28 and reads texel 6; At(-2, -2) is pixel 12 and reads texel 2.
    EXPECT_EQ(At(2, 2), Red) << "upper right quarter of the shown target";
    EXPECT_EQ(At(-2, -2), Blue);
}

TEST_F(RenderTest, IdleFramesAreSkippedUntilSomethingChanges) {
    SpriteRenderer& s = AddSprite("S", {}, {2, 2}, Red);
    auto texture = Solid(2, 2, {255, 255, 255, 255});
    s.texture = texture;
    Render();
    // The first frame is drawn in any case; its version is the baseline that the two idle frames
    // must not raise.
    const uint64_t drawn = renderer.FrameVersion();
    Render();
    Render();
    EXPECT_EQ(renderer.FrameVersion(), drawn);

    // The changes build on each other and run in this order. They cover a field, a transform,
    // texture content, activation and the camera; the camera change comes when the sprite is
    // already hidden and must still cause a redraw.
    const std::function<void()> changes[] = {
        [&] { s.tint = Green; },
        [&] {
            s.Object().SetLocalPosition({1, 0, 0});
        },
        [&] { texture->SetPixel(0, 0, Blue), texture->Apply(); },
        [&] { s.Object().SetActive(false); },
        [&] { camera->orthographicSize = 4; },
    };
    for (const auto& change : changes) {
        const uint64_t before = renderer.FrameVersion();
        change();
        Render();
        // A change must cost exactly one redraw. The second Render shows that the change is then
        // taken as seen, and does not keep later frames busy.
        EXPECT_EQ(renderer.FrameVersion(), before + 1);
        Render();
        EXPECT_EQ(renderer.FrameVersion(), before + 1);
    }
}

TEST_F(RenderTest, ScaledTexturesAreSampledBilinearly) {
    // Black | white, two texels stretched over 8 world units (32 pixels).
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixels32(std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}});
    SpriteRenderer& s = AddSprite("S", {}, {8, 4}, White);
    s.texture = texture;
    // Red has the same green value as black, but differs from both texels in the other channels,
    // so the exact comparisons at the two ends would fail if the background showed through there.
    camera->clearColor = Red;
    Render();
    const Texture& f = renderer.Frame();
    float previous = -1;
    int greys = 0;
    for (int x = 4; x < 36; ++x) {
        const float v = f.GetPixel(x, 20).g;
        EXPECT_GE(v, previous) << "x " << x;
        previous = v;
        // The texel centres lie at pixels 12 and 28, so the blend spans 16 pixels and the ends
        // stay flat. Pixels 13 to 26 fall between the two limits, 14 in all; nearest sampling
        // would give none.
        if (v > 0.05f && v < 0.95f) ++greys;
    }
    EXPECT_EQ(f.GetPixel(4, 20), Black);
    EXPECT_EQ(f.GetPixel(35, 20), White);
    EXPECT_GE(greys, 12) << "a smooth ramp, not two blocks";
}

TEST_F(RenderTest, MeshPlaneFollowsZoomAndTextureUpdates) {
    GameObject& plane = engine->Scenes().CreateObject("Plane");
    auto texture = Solid(4, 4, {0, 0, 255, 255});
    MeshRenderer& mesh = plane.AddComponent<MeshRenderer>(texture);
    mesh.size = {2, 2};
    Render();
    EXPECT_EQ(At(0.9f, 0.9f), Blue);
    EXPECT_EQ(At(1.1f, 0), White);
    // At still converts with 4 pixels per unit while the camera now draws 8. The plane covers
    // pixels 12 to 27, and At(1.9f, 0) reads pixel 27, its last column.
    camera->orthographicSize = 2.5f;  // zoom in twice: the plane now reaches ±2 old units
    Render();
    EXPECT_EQ(At(1.9f, 0), Blue);
    texture->SetPixels32(std::vector<Color32>(16, {0, 255, 0, 255}));
    texture->Apply();
    Render();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(RenderTest, ChangeOfATextureRectangleRedrawsAsAWholeChangeWould) {
    GameObject& plane = engine->Scenes().CreateObject("Plane");
    auto texture = Solid(16, 16, {0, 0, 255, 255});
    // At 1.5 pixels per texel the edges of a painted block fall inside pixels, so the pixels that
    // blend across an edge must be refreshed too.
    plane.AddComponent<MeshRenderer>(texture).size = {6, 6};  // 16 texels over 24 pixels
    Render();
    const auto paint = [&](int x0, int y0, Color c) {
        for (int y = y0; y < y0 + 3; ++y)
            for (int x = x0; x < x0 + 3; ++x) texture->SetPixel(x, y, c);
        // The rectangle's upper ends are exclusive: painting at (4, 4) reports 4 to 7 for texels
        // 4, 5 and 6.
        texture->Apply(PixelRect{x0, y0, x0 + 3, y0 + 3});
    };
    paint(4, 4, Red);
    Render();
    // Both rectangles are reported before the next frame, so neither may replace the other.
    paint(10, 2, Green);  // two changes between frames
    paint(1, 12, Red);
    Render();
    const std::vector<Color32> partial = renderer.Frame().GetPixels32();
    // Apply without a rectangle reports the whole texture although no texel has changed, so the
    // full redraw must give the same frame as the partial ones.
    texture->Apply();
    Render();
    EXPECT_EQ(partial, renderer.Frame().GetPixels32());
    EXPECT_EQ(At(-0.9f, -0.9f), Red) << "inside the first painted block";
}

TEST_F(RenderTest, TextInkLandsBesideItsAnchorInItsColour) {
    GameObject& o = engine->Scenes().CreateObject("Label");
    engine->SetScreenSize(200, 200);  // 20 pixels per unit
    TextMesh& text = o.AddComponent<TextMesh>("Hello", 1.0f);
    text.color = Red;
    text.anchor = TextAnchor::UpperLeft;
    Render();
    const Texture& f = renderer.Frame();
    int inkRightBelow = 0, inkElsewhere = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color c = f.GetPixel(x, y);
            // Edge pixels of the glyphs mix red with white, which lowers green and blue but leaves
            // red high. Skipping by green therefore drops the page and the faintest edges, and
            // what remains must still be strongly red.
            if (c.g > 0.5f) continue;  // white page
            EXPECT_GT(c.r, 0.9f) << "ink is red at " << x << "," << y;
            (x >= 98 && y <= 102 ? inkRightBelow : inkElsewhere)++;
        }
    // The anchor is at pixel (100, 100) and the text should extend right and down from it. The
    // limits 98 and 102 allow two pixels of overhang.
    EXPECT_GT(inkRightBelow, 50);
    EXPECT_EQ(inkElsewhere, 0);
}

TEST_F(RenderTest, TextShrinksIntoItsBoxWhateverItsOwnScale) {
    engine->SetScreenSize(200, 200);  // 20 pixels per unit
    GameObject& parent = engine->Scenes().CreateObject("Button");
    parent.SetLocalScale({2, 2, 1});
    GameObject& o = engine->Scenes().CreateObject("Label", &parent);
    o.SetLocalScale({0.5f, 0.5f, 1});  // as a table's size factor sets it: the box stays
    TextMesh& text = o.AddComponent<TextMesh>("Wide enough to overflow", 0.5f);
    Render();
    // The assertion stops the test before an empty list is indexed. The item is then copied, so it
    // can be kept across the next frame.
    ASSERT_EQ(renderer.DrawnItems().size(), 1u);
    const DrawnItem free = renderer.DrawnItems()[0];
    // The scales cancel out, 2 × 0.5 = 1, so the size is 0.5 units × 20 = 10 pixels.
    EXPECT_EQ(free.pixelSize, 10);
    EXPECT_TRUE(free.box.Empty());

    text.box = {3, 1};  // 120 × 40 pixels through the parent's scale
    Render();
    const DrawnItem fitted = renderer.DrawnItems()[0];
    EXPECT_EQ(fitted.wantedPixelSize, 10);
    EXPECT_LT(fitted.pixelSize, 10);
    // 3 × 2 × 20 = 120 and 1 × 2 × 20 = 40. If the label's own scale of 0.5 counted as well, the
    // box would be only 60 × 20.
    EXPECT_EQ(fitted.box.Width(), 120);
    EXPECT_EQ(fitted.box.Height(), 40);
    EXPECT_GE(fitted.shown.x0, fitted.box.x0 - 1);
    EXPECT_LE(fitted.shown.x1, fitted.box.x1 + 1);
    EXPECT_GT(fitted.shown.Width(), 100) << "no smaller than it must";

    text.box = {30, 10};
    Render();
    EXPECT_EQ(renderer.DrawnItems()[0].pixelSize, 10) << "a roomy box leaves the size alone";
}

TEST_F(RenderTest, ShotIsWrittenAsPngOfTheScreenSize) {
    AddSprite("S", {}, {2, 2}, Red);
    Render();
    const auto path = folder / "shot.png";
    ASSERT_TRUE(renderer.WriteFramePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The initial size is a placeholder; loading the image must replace it with the 40 × 40 of the
    // screen.
    Texture back(1, 1);
    ASSERT_TRUE(back.LoadImage(bytes));
    EXPECT_EQ(back.Width(), 40);
    EXPECT_EQ(back.GetPixel(20, 20), Red);
    EXPECT_EQ(back.GetPixel(0, 0), White);
}

}  // namespace
}  // namespace tinta
