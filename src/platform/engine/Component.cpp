/*
 * Links a component to the schedulers and to its owner's liveness. Routines and delayed calls are
 * filed under the component's handle, which is how they are found again to be stopped, cancelled
 * or queried. Hooks go through Call, and enableNotified_, shared with GameObject, keeps OnEnable
 * and OnDisable in strict alternation whichever of the two classes triggers them.
 */
#include "platform/engine/Component.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/World.h"

namespace engine {

Component::~Component() {
    RoutineScheduler::StopOwnedBy(handle());
    InvokeScheduler::Cancel(handle());
    World::UnregisterComponent(*this);
}

Transform& Component::transform() const {
    return owner_->transform;
}

void Component::Call(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        // The component is read again after its hook threw, so it must outlive the call.
        Log::Error(std::string(hookName) + " failed on '" + component.owner_->name() +
                   "': " + e.what());
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes here while the object is not live or Awake has not run; GameObject
    // reads it later and sends OnEnable then. This covers a component disabled by a sibling's
    // Awake before its own turn.
    if (!owner_ || !owner_->IsLive() || !awoken_) return;
    if (enabled && !enableNotified_) {
        // Set before the hook runs, so an OnEnable that disables its own component gets a matching
        // OnDisable from the nested call.
        enableNotified_ = true;
        Call(*this, &Component::OnEnable, "OnEnable");
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        Call(*this, &Component::OnDisable, "OnDisable");
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->IsLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->IsLive()) {
        Log::Warning("A routine cannot start on '" + (owner_ ? owner_->name() : std::string("?")) +
                     "': the object is not active");
        return {};
    }
    return RoutineScheduler::Start(handle(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineScheduler::Stop(routine);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopOwnedBy(handle());
}

void Component::Invoke(std::string name, std::function<void()> method, float delay) {
    // The delay becomes an absolute due time: at game clock 10, a delay of 2.5 is due at 12.5. The
    // last argument is the period, 0 for a single call.
    InvokeScheduler::Add(handle(), std::move(name), std::move(method), World::GameClock() + delay,
                         0);
}

void Component::InvokeRepeating(std::string name, std::function<void()> method, float first,
                                float period) {
    if (period <= 0) {
        Log::Error("InvokeRepeating '" + name + "' needs a period above 0; it runs once");
    }
    InvokeScheduler::Add(handle(), std::move(name), std::move(method), World::GameClock() + first,
                         period);
}

void Component::CancelInvoke() {
    InvokeScheduler::Cancel(handle());
}

void Component::CancelInvoke(const std::string& name) {
    InvokeScheduler::Cancel(handle(), name);
}

bool Component::IsInvoking() const {
    return InvokeScheduler::Has(handle());
}

bool Component::IsInvoking(const std::string& name) const {
    return InvokeScheduler::Has(handle(), name);
}

}  // namespace engine
