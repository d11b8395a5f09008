// Paper confetti that bursts up from a point and flutters down while its object is shown: plain
// rectangles in the theme's colours, turning over as they fall.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class GameObject;

class Confetti : public Component {
public:
    std::vector<GameObject*> pieces;  // children of the object, laid out by the builder
    Vec3 origin{};                    // local point the burst starts from
    float lifetime = 2.6f;            // seconds until every piece has faded out

    void OnEnable() override;
    void Update() override;

    // A piece is still in the air.
    bool Flying() const { return age < lifetime; }

private:
    struct Flight {
        Vec3 velocity{};  // local units per second
        float spin = 0;   // turns per second of the paper's flip
        float flip = 0;   // turns so far
        Vec2 size{1, 1};  // the piece's own scale
    };
    std::vector<Flight> flights;
    float age = 0;  // seconds since shown
};

}  // namespace tinta
