/*
 * Steps an Animator frame by frame and checks the scale, position and alpha that its named bools
 * bring about. A clip answers to the bool whose name it carries, and an animator given no clips
 * still shrinks its object while buttonPressed is set. Effects are relative to the object's own
 * pose, so the expected values combine that pose with the clip's share.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

class AnimatorTest : public testing::EngineTest {
protected:
    GameObject& Button() {
        GameObject& o = engine->Scenes().CreateObject("Button");
        // A scale other than 1 shows that the press multiplies: 2 * 0.9 = 1.8.
        o.SetLocalScale({2, 2, 1});
        return o;
    }
};

TEST_F(AnimatorTest, ButtonWithoutClipsShrinksWhilePressedAndComesBack) {
    GameObject& o = Button();
    Animator& animator = o.AddComponent<Animator>();
    Frames(1);
    animator.SetBool("buttonPressed", true);
    Frames(2);
    EXPECT_GT(o.LocalScale().x, 1.8f) << "still on the way";
    EXPECT_TRUE(animator.IsAnimating());
    Frames(4);  // past 0.08 s
    EXPECT_NEAR(o.LocalScale().x, 1.8f, 1e-5f);
    EXPECT_FALSE(animator.IsAnimating());
    animator.SetBool("buttonPressed", false);
    Frames(6);
    EXPECT_NEAR(o.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(o.LocalScale().z, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, ClipsApplyOnTopOfChangesMadeMeanwhile) {
    GameObject& o = Button();
    Animator& animator = o.AddComponent<Animator>(
        std::vector{AnimationClip::Press(), AnimationClip::Slide("shown", {0, 3, 0}, 0.1f)});
    animator.SetBool("shown", true);
    animator.SetBool("buttonPressed", true);
    Frames(10);
    EXPECT_NEAR(o.LocalPosition().y, 3, 1e-5f);
    // Keeping the current y leaves the slide's offset of 3 in place, so closing brings y back to 0
    // and x stays at 5.
    o.SetLocalPosition({5, o.LocalPosition().y, 0});  // someone else moves it sideways
    o.SetLocalScale({4, 4, 1});                       // and rescales it while pressed
    animator.SetBool("shown", false);
    animator.SetBool("buttonPressed", false);
    Frames(10);
    EXPECT_NEAR(o.LocalPosition().x, 5, 1e-5f);
    EXPECT_NEAR(o.LocalPosition().y, 0, 1e-5f);
    // The 4 was set while pressed and so counts as already shrunk; letting go divides by 0.9,
    // which gives about 4.44.
    EXPECT_NEAR(o.LocalScale().x, 4 / 0.9f, 1e-4f);
}

TEST_F(AnimatorTest, BlinkPulsesAlphaWhileSetAndRestoresIt) {
    GameObject& o = Button();
    SpriteRenderer& child = o.CreateChild("Hint").AddComponent<SpriteRenderer>();
    child.tint.a = 0.8f;
    Animator& animator = o.AddComponent<Animator>(std::vector{AnimationClip::Blink("hint", 0.5f, 0.25f)});
    animator.SetBool("hint", true);
    float lowest = 1;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        lowest = std::min(lowest, child.tint.a);
    }
    // The blink scales the child's own alpha, 0.8 * 0.25 = 0.2; the tolerance allows for frames
    // that step past the exact lowest point.
    EXPECT_NEAR(lowest, 0.8f * 0.25f, 0.02f);
    EXPECT_TRUE(animator.IsAnimating());
    animator.SetBool("hint", false);
    Frames(1);
    EXPECT_NEAR(child.tint.a, 0.8f, 1e-5f);
    EXPECT_FALSE(animator.GetBool("hint"));
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(AnimatorTest, DeactivationLeavesTheRestPoseAndSnapJumpsToTheEnd) {
    GameObject& o = Button();
    Animator& animator = o.AddComponent<Animator>(std::vector{AnimationClip::Slide("open", {2, 0, 0})});
    animator.SetBool("open", true);
    // Three frames leave the slide unfinished. Deactivation drops its offset at once but keeps the
    // bool set, so Snap can go straight to 2 afterwards.
    Frames(3);
    o.SetActive(false);
    EXPECT_NEAR(o.LocalPosition().x, 0, 1e-5f);
    o.SetActive(true);
    animator.Snap();
    EXPECT_NEAR(o.LocalPosition().x, 2, 1e-5f);
    EXPECT_FALSE(animator.IsAnimating());
}

}  // namespace
}  // namespace tinta
