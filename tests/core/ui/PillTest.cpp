// The one pill maker in its three looks: what a tap and the text tables see of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/xmlParser.h"
#include "core/ui/Pill.h"
#include "platform/EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {
namespace {

class PillTest : public testing::EngineTest {
protected:
    // Makes a new table component on each call, so a test keeps the reference rather than calling
    // twice.
    xmlParser& Tables() { return engine->Scenes().CreateObject("xmlParser").AddComponent<xmlParser>(); }
};

struct StyleCase {
    const char* what;
    PillStyle style;
    // Differs by look: the screen style names it "Caption", the other two "Label".
    const char* labelName;  // the child the tables fill
};

TEST_F(PillTest, EveryLookIsATouchableButtonOfItsSizeWithItsLabelBound) {
    const StyleCase cases[] = {{"dialog", PillStyle::Dialog, "Label"},
                               {"screen", PillStyle::Screen, "Caption"},
                               {"gallery", PillStyle::Gallery, "Label"}};
    xmlParser& tables = Tables();
    // Counts up per look (10, 11, 12), so a pill never replaces the label bound by the one before.
    int slot = 10;
    for (const StyleCase& c : cases) {
        const Vec2 size{3.0f, 0.9f};
        const Pill pill = MakePill(*engine, nullptr,
                                   {.name = std::string("Pill") + c.what,
                                    .position = {100, 1, -1},
                                    .size = size,
                                    .style = c.style,
                                    .icon = "UI/icon_yes",
                                    .xml = &tables,
                                    .slot = slot});
        SCOPED_TRACE(c.what);
        auto* collider = pill.button.GetComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr);
        // The touch area equals the requested size; in depth it is a thin plate.
        EXPECT_EQ(collider->size, (Vec3{size.x, size.y, 0.01f}));
        EXPECT_NE(pill.button.GetComponent<Animator>(), nullptr);
        EXPECT_EQ(pill.label.Object().Name(), c.labelName);
        // Compares addresses: the label handed back must be the very object under the button, not
        // another one of the same name.
        EXPECT_EQ(&pill.label.Object(), pill.button.FindDescendant(c.labelName));
        EXPECT_EQ(tables.Tekstovi[slot], &pill.label);
        // The label is drawn over the pill's body, on the pill's layer.
        EXPECT_EQ(pill.label.sortingLayer, layers::DialogButtons);
        ++slot;
    }
}

// Neither pill names a style, so both get the default look.
TEST_F(PillTest, DialogLabelMakesRoomForTheIconAndCentresWithoutOne) {
    const Vec3 centre{100, 0, -1};
    const Pill withIcon = MakePill(
        *engine, nullptr, {.name = "A", .position = centre, .size = {2, 0.8f}, .icon = "UI/icon_no"});
    const Pill bare = MakePill(*engine, nullptr, {.name = "B", .position = centre, .size = {2, 0.8f}});
    // With the icon the label sits right of the pill's centre at x = 100; without it, exactly on
    // the centre.
    EXPECT_GT(withIcon.label.Object().WorldPosition().x, centre.x);
    EXPECT_NE(withIcon.button.FindDescendant("Icon"), nullptr);
    EXPECT_FLOAT_EQ(bare.label.Object().WorldPosition().x, centre.x);
    EXPECT_EQ(bare.button.FindDescendant("Icon"), nullptr);
}

TEST_F(PillTest, DialogBodyKeepsItsCapsRoundAndTakesTheFill) {
    const Pill pill = MakePill(
        *engine, nullptr, {.name = "Long", .position = {100, 0, 0}, .size = {4, 0.8f}, .fill = theme::Mint});
    std::vector<float> widths;
    for (int i = 0; i < pill.button.ChildCount(); ++i) {
        GameObject* child = pill.button.GetChild(i);
        // Skips the label and other children, so that only the body's pieces are measured.
        if (child->Name() != "PillPart") continue;
        auto* sprite = child->GetComponent<SpriteRenderer>();
        EXPECT_EQ(sprite->tint, theme::Mint);
        widths.push_back(sprite->size.x);
    }
    // Caps half the height wide at both ends, whatever the length; the middle takes the rest.
    ASSERT_EQ(widths.size(), 3u);
    // Height 0.8 gives caps of 0.4. For a length of 4 the middle is then 3.2 wide, and the three
    // add up to the full length.
    EXPECT_FLOAT_EQ(widths[0], 0.4f);
    EXPECT_FLOAT_EQ(widths[2], 0.4f);
    EXPECT_FLOAT_EQ(widths[0] + widths[1] + widths[2], 4);
}

TEST_F(PillTest, WithoutTablesOrSlotTheLabelIsLeftToTheCaller) {
    xmlParser& tables = Tables();
    // The two pills each lack one half of the binding: this one has tables but no slot, the next a
    // slot but no tables.
    const Pill unbound = MakePill(*engine, nullptr, {.name = "Music", .xml = &tables});
    const Pill noTables = MakePill(*engine, nullptr, {.name = "Lang", .slot = 3});
    // Searches all slots, so a label that landed in some default slot would be found too.
    for (TextMesh* text : tables.Tekstovi) {
        EXPECT_NE(text, &unbound.label);
        EXPECT_NE(text, &noTables.label);
    }
}

}  // namespace
}  // namespace tinta
