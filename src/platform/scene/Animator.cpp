/*
 * Moves, scales and fades an object and its sprites and texts from boolean flags. Each frame
 * Update reads the flag of every clip, works out how far in the clip is, and hands that to Apply,
 * which changes the object only by the difference from what the clip applied before. Clip i owns
 * states[i], so the two lists are matched by position and Update and Snap resize the states first.
 * Snap skips the ramp, and OnDisable takes every applied change back.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

const std::vector<AnimationClip>& DefaultClips() {
    static const std::vector<AnimationClip> clips{AnimationClip::Press()};
    return clips;
}

// At t = 0 this is exactly a, so a clip at rest yields a factor of exactly 1 and compares equal to
// an untouched state.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Multiplies the alpha of every sprite and text on the object and below it.
void ScaleAlpha(GameObject& object, float factor) {
    for (const auto& c : object.Components()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->tint.a *= factor;
        if (auto* text = dynamic_cast<TextMesh*>(c.get())) text->color.a *= factor;
    }
    for (int i = 0; i < object.ChildCount(); ++i) ScaleAlpha(*object.GetChild(i), factor);
}

}  // namespace

AnimationClip AnimationClip::Press(float pressedScale, float duration) {
    AnimationClip clip;
    clip.pressedScale = pressedScale;
    clip.duration = duration;
    return clip;
}

AnimationClip AnimationClip::Slide(std::string flag, Vec3 offset, float duration) {
    AnimationClip clip;
    clip.kind = AnimationKind::Slide;
    clip.flag = std::move(flag);
    clip.offset = offset;
    clip.duration = duration;
    return clip;
}

// Leaves duration at its default, since a blink switches in and out without a ramp.
AnimationClip AnimationClip::Blink(std::string flag, float period, float minAlpha, float minScale) {
    AnimationClip clip;
    clip.kind = AnimationKind::Blink;
    clip.flag = std::move(flag);
    clip.period = period;
    clip.minAlpha = minAlpha;
    clip.minScale = minScale;
    return clip;
}

const std::vector<AnimationClip>& Animator::Clips() const {
    return clips.empty() ? DefaultClips() : clips;
}

void Animator::SetBool(std::string_view name, bool value) {
    // The map compares string views directly, so no string is built for a flag that already
    // exists.
    auto it = flags.find(name);
    if (it == flags.end())
        flags.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = flags.find(name);
    // A flag that was never set reads as false.
    return it != flags.end() && it->second;
}

bool Animator::IsAnimating() const {
    const auto& list = Clips();
    // The states are sized by Update and Snap, so before the first of these the list is empty and
    // nothing counts as moving.
    for (size_t i = 0; i < list.size() && i < states.size(); ++i) {
        const float target = GetBool(list[i].flag) ? 1.0f : 0.0f;
        // Exact comparison works because Update clamps the weight onto its target.
        if (states[i].weight != target) return true;
        if (list[i].kind == AnimationKind::Blink && target > 0) return true;
    }
    return false;
}

void Animator::Snap() {
    const auto& list = Clips();
    states.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const bool on = GetBool(list[i].flag);
        states[i].phase = 0;
        Apply(list[i], states[i], on ? 1.0f : 0.0f, 0);
    }
}

void Animator::Update() {
    const auto& list = Clips();
    states.resize(list.size());
    const float dt = static_cast<float>(Time().deltaTime);
    for (size_t i = 0; i < list.size(); ++i) {
        const AnimationClip& clip = list[i];
        ClipState& state = states[i];
        const bool on = GetBool(clip.flag);
        if (clip.kind == AnimationKind::Blink) {
            state.phase = on ? state.phase + dt : 0;
            // A raised cosine that starts and ends each period at 0: with period 1 it gives 0.5 at
            // phase 0.25, 1 at 0.5 and 0 again at 1. A period of 0 or less gives no pulse.
            const float pulse =
                on && clip.period > 0
                    ? 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * state.phase / clip.period)
                    : 0;
            Apply(clip, state, on ? 1.0f : 0.0f, pulse);
            continue;
        }
        const float target = on ? 1.0f : 0.0f;
        float weight = state.weight;
        // A duration of 0 or less jumps to the target and keeps the divisions below from seeing
        // zero. Otherwise, with duration 0.08 and dt 0.016 the weight moves 0.2 per frame; at
        // weight 0.2 a pressedScale of 0.9 gives scale 0.98.
        if (clip.duration <= 0)
            weight = target;
        else if (weight < target)
            weight = std::min(target, weight + dt / clip.duration);
        else if (weight > target)
            weight = std::max(target, weight - dt / clip.duration);
        if (weight != state.weight) Apply(clip, state, weight, 0);
    }
}

void Animator::OnDisable() {
    // Leave the object in its rest pose; the flags stay and replay when it shows again.
    const auto& list = Clips();
    // A clip without a state has applied nothing, so there is nothing to take back.
    for (size_t i = 0; i < list.size() && i < states.size(); ++i) {
        states[i].phase = 0;
        Apply(list[i], states[i], 0, 0);
    }
}

// Applies a clip as a change relative to what it applied before, so other code may move or scale
// the object meanwhile.
void Animator::Apply(const AnimationClip& clip, ClipState& state, float weight, float pulse) {
    state.weight = weight;
    GameObject& object = Object();
    float scale = 1;
    Vec3 offset{};
    float alpha = 1;
    switch (clip.kind) {
        case AnimationKind::Press:
            scale = Lerp(1, clip.pressedScale, weight);
            break;
        case AnimationKind::Slide:
            offset = clip.offset * weight;
            break;
        case AnimationKind::Blink:
            scale = Lerp(1, clip.minScale, pulse);
            // Alpha is given back by division when the pulse rises, so it never quite reaches 0.
            alpha = Lerp(1, std::max(clip.minAlpha, 0.01f), pulse);
            break;
    }
    // Going from weight 0.5 to 0.75 with an offset of 4 moves the object by 3 - 2 = 1.
    if (offset != state.appliedOffset) {
        object.SetLocalPosition(object.LocalPosition() - state.appliedOffset + offset);
        state.appliedOffset = offset;
    }
    // A scale of 0 is skipped, as no later factor could undo it; appliedScale keeps the last one
    // really used.
    if (scale != state.appliedScale && scale != 0 && state.appliedScale != 0) {
        object.SetLocalScale(object.LocalScale() * (scale / state.appliedScale));
        state.appliedScale = scale;
    }
    if (alpha != state.appliedAlpha) {
        ApplyAlpha(alpha, state.appliedAlpha);
        state.appliedAlpha = alpha;
    }
}

void Animator::ApplyAlpha(float factor, float previous) {
    // Only the ratio reaches the colours: from 0.5 to 0.25 every alpha is halved, which preserves
    // their differences.
    if (previous > 0) ScaleAlpha(Object(), factor / previous);
}

}  // namespace tinta
