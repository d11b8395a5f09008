// A text object of the UI, optionally bound to a text slot of the main scene's tables so a language
// switch refills it with the rest of the scene.
#pragma once

#include <string>

#include "core/ui/ScenePrefabs.h"

namespace tinta {

class TextMesh;

struct LabelDesc {
    std::string name{};           // object name
    Vec3 position{};              // world position of the text's anchor
    float size = 0.3f;            // character size, world units
    Color color = theme::Ink;     // text colour
    int layer = layers::Content;  // sorting layer
    int order = 2;                // sorting order: in front of the art it is written on
    float wrapWidth = 0;          // world units a line may take; 0: breaks only at "\n"
    Vec2 box{};                   // the place it must fit, parent units (TextMesh::box); 0: no limit
    xmlParser* xml = nullptr;     // the tables that fill it; none: the caller fills it
    int slot = -1;                // its text slot in those tables; < 0: unbound
};
TextMesh& MakeLabel(Engine& engine, GameObject* parent, const LabelDesc& desc);

}  // namespace tinta
