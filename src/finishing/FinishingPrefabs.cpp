/*
 * Stacks two equal squares on the content layer, the shadow at order 3 under the mat at order 4.
 */
#include "finishing/FinishingPrefabs.h"

#include "core/ui/ScenePrefabs.h"

namespace tinta {

void MakePictureMat(Engine& engine, GameObject* parent, Vec3 position, float edge) {
    // An edge of 10 gives 10.4, a rim of 0.2 on each side; the shadow then sits 0.12 right and 0.2
    // down.
    const float mat = edge * 1.04f;
    MakeRect(engine, parent,
             {.name = "PictureShadow",
              .tint = theme::WithAlpha(theme::Ink, 0.18f),
              .position = {position.x + edge * 0.012f, position.y - edge * 0.02f, position.z},
              .size = {mat, mat},
              .layer = layers::Content,
              .order = 3});
    MakeRect(engine, parent,
             {.name = "PictureMat",
              .position = position,
              .size = {mat, mat},
              .layer = layers::Content,
              .order = 4});
}

}  // namespace tinta
