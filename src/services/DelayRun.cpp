/*
 * Gives each call its own component and routine, so several delays on one target run
 * independently; with no target the callback is dropped.
 */
#include "services/DelayRun.h"

void DelayRun::Execute(std::function<void()> callback, float timer, engine::GameObject* target) {
    if (!target) return;
    auto& delay = target->AddComponent<DelayRun>();
    delay.StartRoutine(delay.WaitAndExecute(std::move(callback), timer));
}

// Both parameters are taken by value, so the routine owns them while it is suspended.
engine::Routine DelayRun::WaitAndExecute(std::function<void()> callback, float timer) {
    co_await engine::WaitForSecondsRealtime(timer);
    if (callback) callback();
    engine::GameObject::Destroy(this);
}
