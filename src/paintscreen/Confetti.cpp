#include "paintscreen/Confetti.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace tinta {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Gravity = 7.5f;  // local units per second squared
constexpr float Drag = 1.6f;     // share of the speed paper loses each second
constexpr float FadeSeconds = 0.6f;

}  // namespace

void Confetti::OnEnable() {
    // The same burst every time: the celebration should look alike on every machine and in every test.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    // The pieces' own sizes are read once: a later showing finds them turned mid-flip.
    const bool first = flights.size() != pieces.size();
    if (first) flights.assign(pieces.size(), {});
    for (size_t i = 0; i < pieces.size(); ++i) {
        const float angle = Pi / 2 + (unit(random) - 0.5f) * 2.2f;
        const float speed = 4.5f + 3.5f * unit(random);
        Flight& flight = flights[i];
        flight.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        flight.spin = 0.8f + 1.6f * unit(random);
        flight.flip = unit(random);
        if (first) flight.size = {pieces[i]->LocalScale().x, pieces[i]->LocalScale().y};
        pieces[i]->SetLocalPosition(origin);
    }
    age = 0;
}

void Confetti::Update() {
    if (!Flying()) return;
    const float dt = static_cast<float>(Time().deltaTime);
    age += dt;
    const float fade = std::clamp((lifetime - age) / FadeSeconds, 0.0f, 1.0f);
    for (size_t i = 0; i < pieces.size() && i < flights.size(); ++i) {
        Flight& f = flights[i];
        f.velocity.y -= Gravity * dt;
        f.velocity = f.velocity * std::max(0.0f, 1 - Drag * dt);
        f.flip += f.spin * dt;
        GameObject& piece = *pieces[i];
        piece.SetLocalPosition(piece.LocalPosition() + f.velocity * dt);
        // Turning over, the paper shows its narrow edge now and then.
        const float turn = std::cos(2 * Pi * f.flip);
        piece.SetLocalScale({f.size.x * std::max(0.15f, std::fabs(turn)), f.size.y, 1});
        if (auto* sprite = piece.GetComponent<SpriteRenderer>()) sprite->opacity = fade;
    }
    GetEngine().MarkChanged();
}

}  // namespace tinta
