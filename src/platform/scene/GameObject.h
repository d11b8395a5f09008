// A named object of the scene tree: transform, active flag, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Engine;
class SceneManager;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    Engine& GetEngine() const { return engine; }

    // Hierarchy
    GameObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject* GetChild(int index) const;
    // Creates a child object (inside a scene build, or live: then its components wake at once).
    GameObject& CreateChild(std::string childName);
    // Moves this object under newParent (nullptr: a root), keeping its local position and scale.
    void SetParent(GameObject* newParent);
    // A descendant by name (active or not), depth first; nullptr when there is none.
    GameObject* FindDescendant(std::string_view descendantName) const;

    // Transform: positions and scales without rotation; the world position is the parent's world
    // position plus the parent's world scale times the local position.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec3 WorldScale() const;
    // Moves along the object's own axes (without rotation they are the world axes).
    void Translate(Vec3 delta) { SetWorldPosition(WorldPosition() + delta); }

    // Activity: an object is active in the hierarchy when it and all its parents are active.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Cameras draw the objects whose layer bit is in their culling mask.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    // Sets the layer of this object and all its descendants.
    void SetLayerRecursively(int newLayer);

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls OnMessage(method, argument) on every component; true when one of them handled it.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    bool IsDestroyed() const { return destroyPending; }
    bool SurvivesSceneLoad() const { return survivesSceneLoad; }

private:
    friend class SceneManager;
    GameObject(Engine& engine, std::string name, GameObject* parent);
    void AttachComponent(std::unique_ptr<Component> component);
    void Changed() const;

    Engine& engine;
    std::string name;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    bool activeSelf = true;
    int layer = 0;
    bool destroyPending = false;
    bool survivesSceneLoad = false;
};

}  // namespace tinta
