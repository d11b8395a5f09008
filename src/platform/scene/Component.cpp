/*
 * Connects a component to the engine through its owner: routines, delayed calls, time, input and
 * object lookup are all forwarded to engine services. Routines and delayed calls are keyed by the
 * component and a name. The forwarding needs an owner, which is set when the component is
 * attached.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta {

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before attachment there is no scene to tell; the flag alone is kept and read when the
    // component wakes.
    if (owner) GetEngine().Scenes().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

// A refused routine never runs a line: coroutines start suspended, and the parameter destroys the
// frame on return.
void Component::StartRoutine(std::string name, Routine routine) {
    // An inactive object runs no routines.
    if (!owner->ActiveInHierarchy() || destroyed) return;
    GetEngine().Routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    GetEngine().Routines().Stop(this, name);
}
void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(this);
}
bool Component::IsRoutineRunning(const std::string& name) const {
    return GetEngine().Routines().IsRunning(this, name);
}

void Component::Invoke(std::string name, double seconds, std::function<void()> call) {
    if (destroyed) return;
    GetEngine().Routines().Invoke(this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    GetEngine().Routines().CancelInvoke(this, name);
}
void Component::CancelAllInvokes() {
    GetEngine().Routines().CancelAllInvokes(this);
}
bool Component::IsInvoking(const std::string& name) const {
    return GetEngine().Routines().IsInvoking(this, name);
}

const GameTime& Component::Time() const {
    return GetEngine().Time();
}
Input& Component::GetInput() const {
    return GetEngine().GetInput();
}
GameObject* Component::Find(std::string_view name) const {
    return GetEngine().Scenes().Find(name);
}

}  // namespace tinta
