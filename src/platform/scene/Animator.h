// Named boolean flags driving small clips on the object: a pressed button shrinks, a panel slides,
// a hint blinks. With no clip configured an Animator plays the press clip on "buttonPressed", so
// every button reacts to that flag.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

enum class AnimationKind {
    Press,  // scale towards pressedScale while the flag is set, back when it clears
    Slide,  // local position offset by `offset` while the flag is set
    Blink,  // while the flag is set, alpha and scale pulse with `period`
};

struct AnimationClip {
    AnimationKind kind = AnimationKind::Press;
    std::string flag = "buttonPressed";  // the boolean that drives the clip
    float duration = 0.08f;              // seconds to go fully in or out
    float pressedScale = 0.9f;           // Press: scale factor when fully pressed
    Vec3 offset{};                       // Slide: world-unit offset when fully in
    float period = 1;                    // Blink: seconds per pulse
    float minAlpha = 0.3f;               // Blink: alpha factor at the low point, 0 … 1
    float minScale = 1;                  // Blink: scale factor at the low point

    static AnimationClip Press(float pressedScale = 0.9f, float duration = 0.08f);
    static AnimationClip Slide(std::string flag, Vec3 offset, float duration = 0.25f);
    static AnimationClip Blink(std::string flag, float period = 1, float minAlpha = 0.3f, float minScale = 1);
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;  // empty: the press clip on "buttonPressed"

    Animator() = default;
    explicit Animator(std::vector<AnimationClip> clips) : clips(std::move(clips)) {}

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Jumps every clip to the end state of its flag (a panel shown already slid in).
    void Snap();
    // Some clip is still moving (the renderer keeps drawing).
    bool IsAnimating() const;
    bool IsBusy() const override { return IsAnimating(); }

    void Update() override;
    void OnDisable() override;

private:
    struct ClipState {
        float weight = 0;      // 0 = rest, 1 = fully in
        float phase = 0;       // Blink: seconds since the flag was set
        Vec3 appliedOffset{};  // what this clip added to the local position
        float appliedScale = 1;
        float appliedAlpha = 1;
    };
    const std::vector<AnimationClip>& Clips() const;
    void Apply(const AnimationClip& clip, ClipState& state, float weight, float pulse);
    void ApplyAlpha(float factor, float previous);

    std::map<std::string, bool, std::less<>> flags;
    std::vector<ClipState> states;
};

}  // namespace tinta
