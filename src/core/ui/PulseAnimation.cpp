/*
 * Runs one endless routine between OnEnable and OnDisable: wait, raise the flag of a clip on the
 * animator, hold it for one playing, clear it and wait again.
 */
#include "core/ui/PulseAnimation.h"

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr int ShortestWait = 5;  // seconds
constexpr int LongestWait = 9;   // seconds

// How long one playing of the clip lasts before its flag is cleared again.
double PlayTime(const AnimationClip& clip) {
    return clip.kind == AnimationKind::Blink ? clip.period : clip.duration;
}

}  // namespace

void PulseAnimation::OnEnable() {
    StartRoutine("Pulsiraj", Pulsiraj());
}

void PulseAnimation::OnDisable() {
    StopRoutine("Pulsiraj");
}

Routine PulseAnimation::Pulsiraj() {
    while (true) {
        co_await Seconds(std::uniform_int_distribution<int>(ShortestWait, LongestWait)(random));
        auto* animator = Object().GetComponent<Animator>();
        // Goes back to the wait, so an animator added later is still found.
        if (!animator) continue;
        // A copy, so the flag cleared after the wait is the one that was set.
        const AnimationClip clip = animator->clips.empty() ? AnimationClip::Press() : animator->clips.front();
        animator->SetBool(clip.flag, true);
        co_await Seconds(PlayTime(clip));
        animator->SetBool(clip.flag, false);
    }
}

}  // namespace tinta
