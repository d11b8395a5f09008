// Zoomed in, the picture moves with the finger or the mouse: the point under it stays under it while
// panning and pinching, and the whole visible picture takes taps, up to its edges.
#include <cmath>

#include "paint/PlaneView.h"
#include "paintscreen/PaintScreenFixture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"

namespace tinta::testing {
namespace {

class PictureFollowsFinger : public PaintScreenTest {
protected:
    void SetUp() override { OpenPaintScreen(); }

    Camera& PlaneCamera() const { return Require(Engine().rtCamera, "no plane camera"); }
    const PlaneMeshCollider& PlaneCollider() const {
        return RequireComponent<PlaneMeshCollider>(Require(Engine().plane, "no paint plane"));
    }
    // The texture coordinate of the picture under a screen point, from the plane's own geometry (no
    // blocker in the way), or nothing off the picture.
    std::optional<Vec2> UvAt(Vec2 p) const {
        const auto hit = PlaneCollider().Intersect(PlaneCamera().ScreenPointToRay(p), 50);
        if (!hit) return std::nullopt;
        return hit->textureCoord;
    }
    Vec2 ScreenOf(Vec2 uv) const {
        const Vec3 s = PlaneCamera().WorldToScreenPoint(PlaneCollider().PointAt(uv));
        return {s.x, s.y};
    }
    Vec2 ViewCentre() const {
        const Rect r = PlaneCamera().PixelRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Zooms in by wheel notches around the middle of the view, which keeps the picture centred.
    void ZoomIn(int notches) {
        if (notches > 0) Steps("wheel " + At(ViewCentre()) + " " + std::to_string(notches) + "\nframes 1");
    }
    // The screen y of the top edge of the active object's collider, as its camera shows it.
    float ColliderTop(const std::string& name) const {
        GameObject& object = Active(name);
        const Camera& camera = Require(engine->CameraDrawing(object), "no camera draws " + name);
        for (const auto& component : object.Components())
            if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
                return camera.WorldToScreenPoint(collider->WorldBounds().max).y;
        ADD_FAILURE() << name << " has no collider";
        return 0;
    }
    static Color32 PixelOf(const Texture& t, Vec2 uv) {
        const int x = std::min(t.Width() - 1, static_cast<int>(uv.x * t.Width()));
        const int y = std::min(t.Height() - 1, static_cast<int>(uv.y * t.Height()));
        return t.GetPixels32()[static_cast<size_t>(y) * t.Width() + x];
    }
    static void ExpectSameUv(std::optional<Vec2> a, std::optional<Vec2> b, const std::string& what) {
        ASSERT_TRUE(a && b) << what << ": off the picture";
        EXPECT_NEAR(a->x, b->x, 1e-4) << what;
        EXPECT_NEAR(a->y, b->y, 1e-4) << what;
    }
};

TEST_F(PictureFollowsFinger, DragMovesThePictureExactlyAsFarAsThePointerAtEveryZoom) {
    for (const char* pointer : {"finger", "mouse"})
        for (const int notches : {0, 5, 12, 30}) {
            SCOPED_TRACE(std::string(pointer) + " after " + std::to_string(notches) + " wheel notches");
            Steps(std::string("pointer ") + pointer);
            Engine().PocetnaPozicijaAvatar = {};
            Engine().plane->SetLocalPosition({});
            PlaneCamera().orthographicSize = WholePictureZoom;
            ZoomIn(notches);
            const Vec2 from{ViewCentre().x - 30, ViewCentre().y + 20};
            const Vec2 to{from.x + 70, from.y - 45};
            const Vec2 centreBefore = ScreenOf({0.5f, 0.5f});
            const auto grabbed = UvAt(from);
            Steps("drag " + At(from) + " " + At(to) + " 0.3");
            const Vec2 centreAfter = ScreenOf({0.5f, 0.5f});
            if (notches == 0) {
                // The whole picture does not pan.
                EXPECT_NEAR(centreAfter.x, centreBefore.x, 1e-3);
                EXPECT_NEAR(centreAfter.y, centreBefore.y, 1e-3);
                continue;
            }
            EXPECT_NEAR(centreAfter.x - centreBefore.x, to.x - from.x, 0.01);
            EXPECT_NEAR(centreAfter.y - centreBefore.y, to.y - from.y, 0.01);
            ExpectSameUv(UvAt(to), grabbed, "the point grabbed is under the pointer");
        }
}

TEST_F(PictureFollowsFinger, ThePanStopsAtItsBounds) {
    ZoomIn(30);
    ASSERT_FLOAT_EQ(Engine().Zoom(), 1);
    const Vec2 c = ViewCentre();
    for (int i = 0; i < 8; ++i) Steps("drag " + At(c) + " " + At({c.x + 200, c.y - 200}) + " 0.2");
    EXPECT_NEAR(Engine().plane->LocalPosition().x, 4.5f, 1e-4);
    EXPECT_NEAR(Engine().plane->LocalPosition().y, -4.2f, 1e-4);
}

TEST_F(PictureFollowsFinger, PinchKeepsThePointBetweenTheFingersUnderThem) {
    struct Case {
        const char* name;
        int notches;     // wheel zoom before the pinch
        Vec2 move;       // of the fingers' midpoint, pixels
        float from, to;  // finger spread, pixels
    };
    const Case cases[] = {
        {"spreading from the whole picture", 0, {0, 0}, 80, 260},
        {"spreading while moving together", 0, {40, -30}, 80, 240},
        {"closing while moving together, zoomed in", 12, {-50, 35}, 240, 140},
        {"moving together only, zoomed in", 12, {45, 40}, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().plane->SetLocalPosition({});
        PlaneCamera().orthographicSize = WholePictureZoom;
        ZoomIn(c.notches);
        const float zoomBefore = Engine().Zoom();
        const Vec2 from{ViewCentre().x + 25, ViewCentre().y - 15};
        const Vec2 to{from.x + c.move.x, from.y + c.move.y};
        const auto between = UvAt(from);
        Steps("pinch-drag " + At(from) + " " + At(to) + " " + std::to_string(c.from) + " " +
              std::to_string(c.to) + " 0.5");
        ExpectSameUv(UvAt(to), between, "the point between the fingers");
        if (c.to > c.from) {
            EXPECT_LT(Engine().Zoom(), zoomBefore);
        } else if (c.to < c.from) {
            EXPECT_GT(Engine().Zoom(), zoomBefore);
        }
    }
}

// The picture shows between the header and the palette; a tap 10 px inside either edge fills there.
TEST_F(PictureFollowsFinger, TapsFillUpToTheEdgesOfTheVisiblePicture) {
    const float paletteTop = ColliderTop("SwipeArea");
    for (const int notches : {0, 9, 30}) {
        SCOPED_TRACE(std::to_string(notches) + " wheel notches");
        PlaneCamera().orthographicSize = WholePictureZoom;
        Engine().plane->SetLocalPosition({});
        ZoomIn(notches);
        const Rect view = PlaneCamera().PixelRect();
        const Vec2 low = ScreenOf({0, 0}), high = ScreenOf({1, 1});
        const float top = std::min(view.y + view.height, high.y);
        const float bottom = std::max({view.y, low.y, paletteTop});
        for (const float y : {top - 10, bottom + 10}) {
            SCOPED_TRACE("y " + std::to_string(y));
            // The first white pixel along the line, so the tap lands in a region.
            const auto before = Engine().Colouring();
            ASSERT_NE(before, nullptr);
            std::optional<Vec2> white;
            for (float x = view.x + 20; x < view.x + view.width - 20 && !white; x += 7) {
                const auto uv = UvAt({x, y});
                if (uv && PixelOf(*before, *uv) == Color32{255, 255, 255, 255}) white = Vec2{x, y};
            }
            ASSERT_TRUE(white) << "no white pixel on the line";
            const Vec2 uv = *UvAt(*white);
            Steps("tap-at " + At(*white) + "\nwait 0.3");
            EXPECT_NE(PixelOf(*Engine().Colouring(), uv), (Color32{255, 255, 255, 255}));
            Steps("tap-at " + At(*white) + "\nwait 0.3");  // clears the region again
        }
    }
}

// In a landscape window the picture keeps its column: beside it no tap reaches the zoomed plane.
class PictureFollowsFingerLandscape : public PictureFollowsFinger {
protected:
    void SetUp() override { OpenPaintScreen(1280, 720); }
};

TEST_F(PictureFollowsFingerLandscape, TapsBesideThePictureFillNothing) {
    ZoomIn(20);
    const Rect view = PlaneCamera().PixelRect();
    if (view.x < 40) GTEST_SKIP() << "the picture fills the window's width";
    const auto before = Engine().Colouring();
    ASSERT_NE(before, nullptr);
    const std::vector<Color32> shown = before->GetPixels32();
    const float y = view.y + view.height / 2;
    for (const float side : {view.x - 40, view.x + view.width + 10}) {
        // A point of a white region of the hidden picture, where a tap would fill.
        std::optional<Vec2> white;
        for (float x = side; x < side + 30 && !white; x += 3) {
            const auto uv = UvAt({x, y});
            if (uv && PixelOf(*before, *uv) == Color32{255, 255, 255, 255}) white = Vec2{x, y};
        }
        ASSERT_TRUE(white) << "no white picture beside the view at x " << side;
        Steps("tap-at " + At(*white) + "\nwait 0.3");
    }
    EXPECT_TRUE(Engine().Colouring()->GetPixels32() == shown) << "a tap beside the picture filled it";
}

}  // namespace
}  // namespace tinta::testing
