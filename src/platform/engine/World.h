#pragma once

#include <functional>

#include "platform/engine/Handle.h"

namespace engine {

class Component;

// The frame loop. One Step() is one frame:
//   fixed steps (0.02 s of game time each, as many as game time needs); pointer and key
//   events; Start where due, then Update, in creation order; routines whose waits are
//   over; repeated methods that are due; LateUpdate; drawing; destruction of what was
//   destroyed this frame; a pending scene switch.
class World {
public:
    // `realSeconds` is the real length of the frame; tests and the headless game pass it in.
    static void Step(double realSeconds);

    static void SetInputPhase(std::function<void()> phase);
    static void SetDrawPhase(std::function<void()> phase);
    // Runs before a scene switch (the preferences checkpoint goes here).
    static void SetSceneSwitchHook(std::function<void()> hook);

    // Clocks in double precision, for waits and repeated methods.
    static double GameClock();
    static double RealClock();

    // Everything back to launch state: scenes unloaded without hooks, routines and
    // repeated methods dropped, clocks at 0, the device clock back to the system's.
    // Registrations and phases stay.
    static void Reset();

    static std::size_t ComponentCount();

private:
    friend class Component;
    friend class GameObject;
    static void RegisterComponent(Component& component);
    static void UnregisterComponent(Component& component);
    static void QueueDestroy(Handle handle);
    static void DestroyQueued();
    static void CompactComponents();
    using Due = bool (*)(Component&);
    static void ForEachComponent(std::size_t count, void (Component::*hook)(), const char* name,
                                 Due due);
};

}  // namespace engine
