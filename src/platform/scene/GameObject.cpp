/*
 * Keeps the scene tree: a parent owns its children and components, and the scene manager owns the
 * roots. World position, world scale and activity are not cached but computed by walking up the
 * parents, so a change to an ancestor shows at once. Setters that really change something mark the
 * engine as changed, and changes of effective activity go to the scene manager, which runs the
 * lifecycle hooks.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace tinta {

GameObject::GameObject(Engine& engine, std::string name, GameObject* parent)
    : engine(engine), name(std::move(name)), parent(parent) {}

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[index].get();
}

GameObject& GameObject::CreateChild(std::string childName) {
    return engine.Scenes().CreateObject(std::move(childName), this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    // Activity is compared before and after the move, because the new parent may be inactive where
    // the old one was not, or the reverse.
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self;
    auto& from = parent ? parent->children : engine.Scenes().roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership passes through self, so the object stays alive between leaving one list and
    // entering the other.
    self = std::move(*it);
    from.erase(it);
    parent = newParent;
    auto& to = parent ? parent->children : engine.Scenes().roots;
    to.push_back(std::move(self));
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) engine.Scenes().OnActivationChanged(*this, nowActive);
    Changed();
}

// A child's whole subtree is searched before its next sibling, and this object itself is not
// tested.
GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (auto* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void GameObject::SetLocalPosition(Vec3 p) {
    if (p == localPosition) return;
    localPosition = p;
    Changed();
}

void GameObject::SetLocalScale(Vec3 s) {
    if (s == localScale) return;
    localScale = s;
    Changed();
}

Vec3 GameObject::WorldPosition() const {
    if (!parent) return localPosition;
    return parent->WorldPosition() + localPosition.Scaled(parent->WorldScale());
}

// Inverts WorldPosition. With the parent at x = 10 and scale 2, a world x of 16 is stored as local
// (16 - 10) / 2 = 3. An axis with parent scale 0 gets local 0, since no local value could move the
// object there.
void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent) {
        SetLocalPosition(p);
        return;
    }
    const Vec3 origin = parent->WorldPosition();
    const Vec3 scale = parent->WorldScale();
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    SetLocalPosition(
        {divide(p.x - origin.x, scale.x), divide(p.y - origin.y, scale.y), divide(p.z - origin.z, scale.z)});
}

Vec3 GameObject::WorldScale() const {
    if (!parent) return localScale;
    return parent->WorldScale().Scaled(localScale);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    const bool nowActive = ActiveInHierarchy();
    // Under an inactive parent the flag changes but the effective activity does not, so no hooks
    // run.
    if (wasActive != nowActive) engine.Scenes().OnActivationChanged(*this, nowActive);
    Changed();
}

void GameObject::SetLayer(int newLayer) {
    if (layer == newLayer) return;
    layer = newLayer;
    Changed();
}

void GameObject::SetLayerRecursively(int newLayer) {
    SetLayer(newLayer);
    for (auto& child : children) child->SetLayerRecursively(newLayer);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The owner must be set before the scene manager hears of the component, which may call Awake
    // within that call.
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    engine.Scenes().OnComponentAttached(ref);
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    // The count is taken first, so components added by a handler do not get this message.
    // OnMessage stands left of the || so that an earlier success does not skip the remaining
    // components.
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i)
        handled = components[i]->OnMessage(method, argument) || handled;
    return handled;
}

void GameObject::Changed() const {
    engine.MarkChanged();
}

}  // namespace tinta
