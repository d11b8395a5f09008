/*
 * Owns the root objects and drives the life of everything below them. Attached components enter a
 * registry, whose order is the order of Start, Update and broadcast calls. Creation wakes a
 * component at once, or at the end of the outermost build scope, so a scene is complete before its
 * first Awake. Destruction has two steps: Destroy marks and queues, ProcessDestroys runs the hooks
 * and frees. Hooks may create, switch or destroy objects, so loops go by index and state is
 * checked again after callbacks.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"

namespace tinta {

SceneManager::SceneManager(Engine& engine) : engine(engine) {}

SceneManager::~SceneManager() {
    // Tear down through the normal hooks so components can release what they hold.
    for (auto& root : roots) root->destroyPending = true;
    // DestroyNow erases from roots, so the loop runs over a copy of the pointers.
    std::vector<GameObject*> all;
    for (auto& root : roots) all.push_back(root.get());
    for (GameObject* root : all) DestroyNow(*root);
}

// Scenes

void SceneManager::RegisterScene(int buildIndex, SceneBuilder builder) {
    builders[buildIndex] = std::move(builder);
}

// There is one pending slot, so a later request replaces an earlier one.
void SceneManager::LoadScene(int buildIndex) {
    pendingScene = buildIndex;
    pendingFrames = 0;
}

void SceneManager::LoadSceneAsync(int buildIndex) {
    pendingScene = buildIndex;
    pendingFrames = AsyncLoadFrames;
}

bool SceneManager::HasPendingWork() const {
    if (IsLoading() || !pendingDestroy.empty() || !deferredWake.empty()) return true;
    // A component that is active but not yet started counts as work, since its Start needs another
    // frame.
    return std::any_of(registry.begin(), registry.end(), [](const Component* c) {
        return c && c->IsActiveAndEnabled() && (!c->started || c->IsBusy());
    });
}

// A wait of n frames uses up n calls and the next one builds: with pendingFrames at 2, the third
// call loads the scene.
void SceneManager::ProcessSceneLoad() {
    if (pendingScene < 0) return;
    if (pendingFrames > 0) {
        --pendingFrames;
        return;
    }
    const int index = pendingScene;
    // Cleared before building, so that a load requested by the builder or a hook is kept for a
    // later call.
    pendingScene = -1;
    BuildScene(index);
}

void SceneManager::BuildScene(int buildIndex) {
    auto builder = builders.find(buildIndex);
    if (builder == builders.end()) {
        LogLine("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    std::vector<GameObject*> doomed;
    for (auto& root : roots)
        if (!root->survivesSceneLoad) doomed.push_back(root.get());
    for (GameObject* root : doomed) Destroy(*root);
    // The old scene is torn down here and not later, so its hooks finish before the builder
    // creates anything. With an unknown index we never get here and the current scene stays.
    ProcessDestroys();
    activeScene = buildIndex;
    BuildScope scope(*this);
    builder->second(engine);
}

// Objects

GameObject& SceneManager::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(engine, std::move(name), parent));
    GameObject& ref = *object;
    if (parent)
        parent->children.push_back(std::move(object));
    else
        roots.push_back(std::move(object));
    engine.MarkChanged();
    return ref;
}

namespace {
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    out.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(*object.GetChild(i), out);
}

// An inactive or doomed object hides its whole subtree, so walking down with ActiveSelf is enough
// and no parent walk is needed.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (GameObject* found = FindActive(*object.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* SceneManager::Find(std::string_view name) const {
    for (const auto& root : roots)
        if (GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
}

std::vector<GameObject*> SceneManager::ActiveObjects() const {
    std::vector<GameObject*> out;
    for (const auto& root : roots) CollectActive(*root, out);
    return out;
}

// The whole subtree is marked at once, which hides it from Find and ray casts, while the memory
// stays valid until ProcessDestroys. Only the top object is queued.
void SceneManager::Destroy(GameObject& object) {
    if (object.destroyPending) return;
    pendingDestroy.push_back(&object);
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending = true;
        for (auto& child : o->children) stack.push_back(child.get());
    }
    engine.MarkChanged();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Scene loading looks at the flag on roots only, so the whole tree around the object survives.
    GameObject* root = &object;
    while (root->parent) root = root->parent;
    root->survivesSceneLoad = true;
}

void SceneManager::ProcessDestroys() {
    // Hooks may call Destroy again; the outer loop runs until no new requests are left.
    while (!pendingDestroy.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy);
        // An object below another doomed one goes with its ancestor; decide before freeing anything.
        std::vector<GameObject*> tops;
        // If a child was queued before its parent, both are in the batch, but only the parent
        // becomes a top. Freeing the child separately would leave a dangling pointer in the batch.
        for (GameObject* o : batch) {
            bool underDoomed = false;
            for (GameObject* p = o->parent; p; p = p->parent)
                if (p->destroyPending) underDoomed = true;
            if (!underDoomed) tops.push_back(o);
        }
        for (GameObject* o : tops) DestroyNow(*o);
    }
}

void SceneManager::DestroyNow(GameObject& object) {
    // Deactivation comes first, so OnDisable precedes OnDestroy throughout the subtree.
    if (object.ActiveInHierarchy()) ApplyActivation(object, false);
    CallDestroyHooks(object);
    auto& list = object.parent ? object.parent->children : roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
    engine.MarkChanged();
}

void SceneManager::CallDestroyHooks(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.destroyed) continue;
        // Set before the hook, so that OnDestroy cannot start new routines or delayed calls on
        // this component. One that never woke gets no OnDestroy.
        c.destroyed = true;
        if (c.awoken) c.OnDestroy();
        engine.Routines().StopAll(&c);
        engine.Routines().CancelAllInvokes(&c);
        // The slot is emptied, not erased: erasing would shift the entries under a running loop
        // and falsify the other stored indices.
        if (c.registryIndex < registry.size() && registry[c.registryIndex] == &c)
            registry[c.registryIndex] = nullptr;
    }
    for (size_t i = 0; i < object.children.size(); ++i) CallDestroyHooks(*object.children[i]);
}

// Lifecycle

SceneManager::BuildScope::BuildScope(SceneManager& scenes) : scenes(scenes) {
    ++scenes.buildDepth;
}

SceneManager::BuildScope::~BuildScope() {
    // Only the outermost scope wakes components; inner ones just lower the depth.
    if (--scenes.buildDepth > 0) return;
    std::vector<Component*> waking;
    // Swapped out first, so a build scope opened by a hook below fills a fresh list.
    waking.swap(scenes.deferredWake);
    // All flags are cleared before the first hook runs, so a hook that activates another component
    // of this build wakes it right away.
    for (Component* c : waking) c->wakePending = false;
    for (Component* c : waking)
        if (!c->destroyed) scenes.WakeIfActive(*c);
}

void SceneManager::OnComponentAttached(Component& component) {
    component.registryIndex = registry.size();
    registry.push_back(&component);
    if (buildDepth > 0) {
        component.wakePending = true;
        deferredWake.push_back(&component);
        return;
    }
    WakeIfActive(component);
}

void SceneManager::WakeIfActive(Component& c) {
    if (c.destroyed || c.wakePending || !c.owner->ActiveInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    // Awake may have disabled, deactivated or destroyed the component, or already caused its
    // activation, so everything is tested again.
    if (c.enabled && !c.enableCalled && !c.destroyed && c.owner->ActiveInHierarchy()) Activate(c);
}

void SceneManager::Activate(Component& c) {
    c.enableCalled = true;
    if (updatePass) {
        c.activatedInUpdatePass = true;
        activatedInUpdatePass.push_back(&c);
    }
    c.OnEnable();
}

// enableCalled pairs the hooks: OnDisable runs once for each OnEnable. Routines stop only when the
// object goes inactive; disabling just the component leaves them running.
void SceneManager::Deactivate(Component& c, bool objectDeactivated) {
    if (!c.enableCalled) return;
    c.enableCalled = false;
    if (objectDeactivated) engine.Routines().StopAll(&c);
    c.OnDisable();
}

void SceneManager::OnActivationChanged(GameObject& object, bool nowActive) {
    ApplyActivation(object, nowActive);
}

void SceneManager::ApplyActivation(GameObject& object, bool nowActive) {
    // Parents first; a callback may change activity again, so each step re-checks the live state.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (nowActive)
            WakeIfActive(c);
        else
            Deactivate(c, true);
    }
    for (size_t i = 0; i < object.children.size(); ++i) {
        GameObject& child = *object.children[i];
        // A child that a callback above switched off is still reached: its components were enabled.
        if (child.activeSelf || !nowActive) ApplyActivation(child, nowActive && child.ActiveInHierarchy());
    }
}

void SceneManager::OnComponentEnabledChanged(Component& c) {
    if (c.wakePending || c.destroyed) return;
    if (c.enabled)
        WakeIfActive(c);
    else
        Deactivate(c, false);
}

void SceneManager::RunStartsAndUpdates() {
    // Components created by a Start also start in this frame.
    for (size_t i = 0; i < registry.size(); ++i) {
        Component* c = registry[i];
        if (!c || c->started || !c->enableCalled) continue;
        c->started = true;
        c->Start();
    }
    // A component switched on by another one's Update waits for the next frame: the input that
    // switched it on (a released button, the back key) must not reach it as well.
    const size_t count = registry.size();
    updatePass = true;
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->started && c->enableCalled && !c->destroyed && !c->activatedInUpdatePass) c->Update();
    }
    updatePass = false;
    for (Component* c : activatedInUpdatePass) c->activatedInUpdatePass = false;
    activatedInUpdatePass.clear();
    // Keep the registry from growing without bound across scene loads.
    if (std::count(registry.begin(), registry.end(), nullptr) > static_cast<long>(registry.size() / 2) + 64) {
        // Runs only when empty slots exceed half the registry plus 64: with 200 entries, from 165
        // empty ones on. Indices are renumbered because CallDestroyHooks finds its slot through
        // them.
        std::erase(registry, nullptr);
        for (size_t i = 0; i < registry.size(); ++i) registry[i]->registryIndex = i;
    }
}

void SceneManager::SendApplicationPause(bool paused) {
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->enableCalled) c->OnApplicationPause(paused);
    }
}

// In creation order, so the cameras built first are fitted before what measures through them.
void SceneManager::SendScreenResize() {
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && !c->destroyed) c->OnScreenResize();
    }
}

}  // namespace tinta
