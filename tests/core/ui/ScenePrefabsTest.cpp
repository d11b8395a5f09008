// Corner decorations: pinned corners sit on the reference screen's corners, pivoted on their outer
// corner, so the corner fit can slide them to the edges whole.
#include <gtest/gtest.h>

#include "core/ui/ScenePrefabs.h"
#include "platform/EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

using ScenePrefabsTest = testing::EngineTest;

// Both sets of corners hang from one screen, and the loop checks each corner from its pair of
// signs, so the same formulas serve all four: (-1, 1) is the upper left, (1, -1) the lower right.
TEST_F(ScenePrefabsTest, CornersArePinnedOnTheirOuterCornerOrCentredInside) {
    GameObject& screen = MakeScreenRoot(*engine, "Screen");
    const CornerDecorations pinned = MakeCorners(*engine, screen, {.size = 1.2f});
    const CornerDecorations inside = MakeCorners(*engine, screen, {.size = 1.2f, .pinned = false});
    const struct {
        GameObject* pinned;
        GameObject* inside;
        const char* name;
        float x, y;  // the corner, as signs
    } rows[] = {{pinned.goreLevo, inside.goreLevo, "coska_goreLevo", -1, 1},
                {pinned.goreDesno, inside.goreDesno, "coska_goreDesno", 1, 1},
                {pinned.doleLevo, inside.doleLevo, "coska_doleLevo", -1, -1},
                {pinned.doleDesno, inside.doleDesno, "coska_doleDesno", 1, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.pinned, nullptr);
        EXPECT_EQ(row.pinned->Name(), row.name);
        EXPECT_EQ(row.pinned->WorldPosition(), Hud(row.x * HudReferenceHalfWidth, row.y * HudHalfHeight));
        // A pivot of 0 is the sprite's left or bottom edge and 1 its right or top edge. The left
        // corner's x sign of -1 gives 0, so the sprite extends inwards from the screen's corner.
        const Vec2 pivot = row.pinned->GetComponent<SpriteRenderer>()->pivot;
        EXPECT_EQ(pivot.x, row.x < 0 ? 0.0f : 1.0f);
        EXPECT_EQ(pivot.y, row.y < 0 ? 0.0f : 1.0f);
        const Vec3 centre = row.inside->WorldPosition();
        // The 0.6 is half of the size 1.2: with a centred pivot, that inset makes the sprite's
        // outer edges meet the screen's edges. It must change together with the size given above.
        EXPECT_FLOAT_EQ(centre.x, HudCentreX + row.x * (HudReferenceHalfWidth - 0.6f));
        EXPECT_FLOAT_EQ(centre.y, row.y * (HudHalfHeight - 0.6f));
        EXPECT_EQ(row.inside->GetComponent<SpriteRenderer>()->pivot.x, 0.5f);
        EXPECT_EQ(row.inside->GetComponent<SpriteRenderer>()->pivot.y, 0.5f);
    }
}

}  // namespace
}  // namespace tinta
