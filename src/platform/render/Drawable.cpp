/*
 * Numbers drawables in creation order and keeps each registered from OnEnable until OnDisable, or
 * until its destructor if that comes first.
 */
#include "platform/render/Drawable.h"

#include <atomic>

#include "platform/render/DrawRegistry.h"

namespace tinta {

namespace {
std::atomic<uint64_t> nextSequence{0};
}

Drawable::Drawable() : sequence(nextSequence++) {}

Drawable::~Drawable() {
    if (registry) registry->Remove(*this);
}

void Drawable::OnEnable() {
    if (!registry) DrawRegistry::Of(GetEngine()).Add(*this);
}

void Drawable::OnDisable() {
    if (registry) registry->Remove(*this);
}

}  // namespace tinta
