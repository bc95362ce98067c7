/*
 * Drives one frame at a time over a process-wide list of components. Step advances the clocks
 * first, then runs fixed steps, input, pause notices, Start, Update, routines, invokes, LateUpdate
 * and drawing, and ends with destruction and scene switching. Components enter the list through
 * RegisterComponent and leave it as null slots, so passes by index stay valid until
 * CompactComponents closes the gaps at the end of the frame. All the methods share the one State
 * object, and none of them takes a lock.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
struct State {
    // Every component in creation order; null where one was freed until the end of frame.
    std::vector<Component*> components;
    // Set when a slot becomes null, so CompactComponents can return at once in frames where
    // nothing was freed.
    bool hasHoles = false;
    std::vector<Handle> destroyQueue;
    double gameClock = 0;
    double realClock = 0;
    double fixedClock = 0;
    std::function<void()> inputPhase;
    std::function<void()> drawPhase;
    std::function<void()> sceneSwitchHook;
    bool applicationPaused = false;  // as the platform last said
    bool pauseTold = false;          // as the components last heard
    bool pauseOwed = false;          // a pause came and went between two steps
};

State& state() {
    // Never freed: objects destroyed during exit still reach it.
    static State& s = *new State;
    return s;
}

}  // namespace

// Walks by index because a hook may register components and make the vector reallocate, which
// would invalidate iterators. `count` keeps newcomers out of the pass, and the size is tested
// again in case a hook shortens the list. `due` is asked right before each call, so a component
// disabled by an earlier hook in the same pass is skipped.
void World::ForEachComponent(std::size_t count, void (Component::*hook)(), const char* name,
                             Due due) {
    auto& list = state().components;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c && due(*c)) Component::Call(*c, hook, name);
    }
}

void World::CompactComponents() {
    State& s = state();
    if (!s.hasHoles) return;
    std::erase(s.components, nullptr);
    // Removal keeps creation order but shifts positions, so every stored index is rewritten;
    // UnregisterComponent relies on it.
    for (std::size_t i = 0; i < s.components.size(); ++i) s.components[i]->worldIndex_ = i;
    s.hasHoles = false;
}

double detail::GameClock() {
    return state().gameClock;
}
double detail::RealClock() {
    return state().realClock;
}
long long detail::Frame() {
    return Time::frameCount;
}

double World::GameClock() {
    return state().gameClock;
}
double World::RealClock() {
    return state().realClock;
}

World::Clocks World::GetClocks() {
    const State& s = state();
    return {Time::frameCount, s.gameClock, s.realClock, s.fixedClock, Time::timeScale};
}

// The fixed clock has to travel with the game clock: with game at 10, fixed at 0 and a step of
// 0.02, the next Step would run about 500 fixed steps to catch up.
void World::SetClocks(const Clocks& clocks) {
    State& s = state();
    Time::frameCount = clocks.frame;
    s.gameClock = clocks.game;
    s.realClock = clocks.real;
    s.fixedClock = clocks.fixed;
    Time::timeScale = clocks.timeScale;
    Time::time = static_cast<float>(s.gameClock);
    Time::unscaledTime = static_cast<float>(s.realClock);
}

void World::SetInputPhase(std::function<void()> phase) {
    state().inputPhase = std::move(phase);
}
void World::SetDrawPhase(std::function<void()> phase) {
    state().drawPhase = std::move(phase);
}
void World::SetSceneSwitchHook(std::function<void()> hook) {
    state().sceneSwitchHook = std::move(hook);
}

void World::SetApplicationPaused(bool paused) {
    auto& s = state();
    // A page hidden and shown again between two frames (a browser runs none while hidden)
    // still opens the pause panel: the pause the components never heard of is told first.
    if (!paused && s.applicationPaused && !s.pauseTold) s.pauseOwed = true;
    s.applicationPaused = paused;
}
bool World::ApplicationPaused() {
    return state().applicationPaused;
}

void World::RegisterComponent(Component& component) {
    auto& list = state().components;
    component.worldIndex_ = list.size();
    list.push_back(&component);
}

void World::UnregisterComponent(Component& component) {
    auto& list = state().components;
    // After Reset has emptied the list, an index may be out of range or belong to a newer
    // component, so the slot must still hold this very component before it is cleared.
    if (component.worldIndex_ < list.size() && list[component.worldIndex_] == &component) {
        list[component.worldIndex_] = nullptr;
        state().hasHoles = true;
    }
}

void World::QueueDestroy(Handle handle) {
    state().destroyQueue.push_back(handle);
}

void World::DestroyQueued() {
    State& s = state();
    // A destroy hook may destroy more; those go in the same frame.
    while (!s.destroyQueue.empty()) {
        // The batch is moved out first, because a hook that queues another destroy would otherwise
        // grow the vector being iterated.
        std::vector<Handle> queue = std::exchange(s.destroyQueue, {});
        for (Handle h : queue) {
            // A null result fails both casts below, so that entry is skipped.
            Object* object = HandleTable::Resolve(h);
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                go->TearDown();
                go->DetachFromOwner().reset();
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                if (c->enableNotified_) {
                    // Each flag changes before its hook runs, so code reached from the hook
                    // already sees the notice as given. OnDisable comes before OnDestroy, and a
                    // component that never awoke gets no OnDestroy.
                    c->enableNotified_ = false;
                    Component::Call(*c, &Component::OnDisable, "OnDisable");
                }
                if (c->awoken_ && !c->destroyNotified_) {
                    c->destroyNotified_ = true;
                    Component::Call(*c, &Component::OnDestroy, "OnDestroy");
                }
                // Dropping the owner's pointer comes last, since the hooks above still need the
                // component; `c` is not used after this.
                auto& owned = c->owner_->components_;
                std::erase_if(owned, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
}

void World::Step(double realSeconds) {
    State& s = state();
    realSeconds = std::max(0.0, realSeconds);
    // The cap limits game time only. With a cap of 0.1 and a time scale of 0.5, a 2-second frame
    // adds 2 to the real clock but 0.05 to the game clock.
    const double capped = std::min<double>(realSeconds, Time::maximumDeltaTime);
    const double gameSeconds = capped * std::max(0.0f, Time::timeScale);

    ++Time::frameCount;
    s.realClock += realSeconds;
    s.gameClock += gameSeconds;
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    Time::unscaledTime = static_cast<float>(s.realClock);
    Time::time = static_cast<float>(s.gameClock);

    constexpr Due started = [](Component& c) {
        return c.started_ && c.enabled_ && c.owner_->IsLive();
    };

    // Fixed steps: game code sees the fixed step as its delta time inside FixedUpdate.
    const double step = Time::fixedDeltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    // Time short of a full step carries over: with a step of 0.02, fixed at 0.04 and game at 0.05
    // nothing runs, and once game reaches 0.07 one step does. The 1e-9 absorbs rounding in the
    // sums, and `step > 0` prevents an endless loop.
    while (step > 0 && s.fixedClock + step <= s.gameClock + 1e-9) {
        s.fixedClock += step;
        ForEachComponent(s.components.size(), &Component::FixedUpdate, "FixedUpdate", started);
    }
    Time::deltaTime = static_cast<float>(gameSeconds);

    if (s.inputPhase) s.inputPhase();
    // An owed pause counts for one frame: components hear the pause now and, if the application is
    // still running, the resume in the next Step.
    const bool paused = s.applicationPaused || std::exchange(s.pauseOwed, false);
    if (s.pauseTold != paused) {
        s.pauseTold = paused;
        ForEachComponent(
            s.components.size(),
            s.pauseTold ? &Component::OnApplicationPause : &Component::OnApplicationResume,
            s.pauseTold ? "OnApplicationPause" : "OnApplicationResume", started);
    }

    // Components added from here on get their Start and first Update next frame.
    const std::size_t count = s.components.size();
    ForEachComponent(count, &Component::Start, "Start", [](Component& c) {
        if (c.started_ || !c.enabled_ || !c.owner_->IsLive()) return false;
        // Marked inside the test, before Start is called, so Start runs once and the Update pass
        // below already accepts the component. A disabled one stays unmarked and is asked again
        // next frame.
        c.started_ = true;
        return true;
    });
    ForEachComponent(count, &Component::Update, "Update", started);
    RoutineScheduler::ResumeDue(s.gameClock, s.realClock, Time::frameCount);
    InvokeScheduler::RunDue(s.gameClock);
    // The current size is safe here, as components added since Start are not yet marked started
    // and fail the test.
    ForEachComponent(s.components.size(), &Component::LateUpdate, "LateUpdate", started);

    if (s.drawPhase) s.drawPhase();

    DestroyQueued();
    SceneManager::ApplyPending(s.sceneSwitchHook);
    // Compaction waits until no pass of this frame is still walking the list by index.
    CompactComponents();
}

void World::Reset() {
    State& s = state();
    RoutineScheduler::Clear();
    InvokeScheduler::Clear();
    s.destroyQueue.clear();
    SceneManager::Reset();
    // Also clears the hole flag, so the emptied list starts without one.
    CompactComponents();
    s.components.clear();
    s.gameClock = s.realClock = s.fixedClock = 0;
    s.applicationPaused = s.pauseTold = s.pauseOwed = false;
    Time::Reset();
    DeviceClock::UseSystem();
}

std::size_t World::ComponentCount() {
    // Null slots must go first, or freed components would be counted.
    CompactComponents();
    return state().components.size();
}

}  // namespace engine
