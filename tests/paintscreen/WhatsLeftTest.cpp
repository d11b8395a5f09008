// "What's left": near the end of a picture a button pulses a ring over every region still white and
// brings one after the other into view, zoomed in on one too small to tap from afar.
#include <algorithm>

#include "paint/PaintControlLogic.h"
#include "paint/PlaneView.h"
#include "paintscreen/PaintScreenFixture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"

namespace tinta::testing {
namespace {

class WhatsLeft : public PaintScreenTest {
protected:
    void SetUp() override {
        OpenPaintScreen();
        for (int i = 0; i < 100 && !Engine().originalColors->RegionsReady(); ++i) Steps("frames 1");
        Steps("frames 2");
    }
    // Colours a region as a tap on it would, right at one of its own pixels.
    void Colour(int region) {
        const LineArt::Span s = Engine().originalColors->RegionSpans(region).front();
        auto& logic = Engine();
        Texture& texture = Require(logic.hitTex.get(), "no picture on the plane");
        logic.AddPixelsAreaToList(texture, s.x0, s.y, {0.4f, 0.7f, 0.3f, 1});
        logic.EndSeedFill();
        logic.CheckIfImageIsColored();
        Steps("wait 0.1");
    }
    bool ButtonShown() const {
        return Require(Paint().whatsLeftButton, "no What's left").ActiveInHierarchy();
    }
    int RingsShown() const {
        int shown = 0;
        const GameObject& plane = Require(Engine().plane, "no plane");
        for (int i = 0; i < plane.ChildCount(); ++i)
            shown += plane.GetChild(i)->Name() == "WhatsLeftRing" && plane.GetChild(i)->ActiveSelf();
        return shown;
    }
};

TEST_F(WhatsLeft, PulsesOverTheLastRegionsAndZoomsToATinyOne) {
    const LineArt& art = *Engine().originalColors;
    std::vector<int> order(static_cast<size_t>(art.RegionCount()));
    for (int i = 0; i < art.RegionCount(); ++i) order[static_cast<size_t>(i)] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return art.RegionArea(a) < art.RegionArea(b); });
    const int tiny = order.front(), large = order.back();
    EXPECT_FALSE(ButtonShown()) << "a fresh picture is far from done";

    for (int region : order)
        if (region != tiny && region != large) Colour(region);
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(Engine().RegionsLeftToFill().regions.size(), 2u);

    // Each press brings the next region left into view; the tiny one is zoomed in on, in the middle.
    for (int press = 0; press < 2; ++press) {
        Steps("tap WhatsLeftButton\nwait 0.5");
        EXPECT_EQ(RingsShown(), 2) << "press " << press;
        const int shown = Engine().RegionsLeftToFill().regions[static_cast<size_t>(press)].region;
        if (shown == tiny) {
            EXPECT_LT(Engine().Zoom(), WholePictureZoom - 1);
            const LineArt::Span s = art.RegionSpans(tiny).front();
            const Camera& camera = Require(Engine().rtCamera, "no plane camera");
            const Rect view = camera.PixelRect();
            const Vec3 at = camera.WorldToScreenPoint(
                Engine().plane->WorldPosition() +
                Vec3{(s.x0 + 0.5f) / art.Width() * 10 - 5, (s.y + 0.5f) / art.Height() * 10 - 5, 0});
            EXPECT_NEAR(at.x, view.x + view.width / 2, view.width / 4);
            EXPECT_NEAR(at.y, view.y + view.height / 2, view.height / 4);
        }
        Steps("wait 2.5");
        EXPECT_EQ(RingsShown(), 0) << "the rings fade after the pulse";
    }
    EXPECT_TRUE(std::count(host->calls.begin(), host->calls.end(), "toast:Still to colour: 2") == 2);

    // Filling what is left completes the picture: the button goes.
    Colour(tiny);
    Colour(large);
    Steps("frames 2");
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace tinta::testing
