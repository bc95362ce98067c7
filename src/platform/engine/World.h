#pragma once

#include <functional>

#include "platform/engine/Handle.h"

namespace engine {

class Component;

// The frame loop. One Step() is one frame:
//   fixed steps (0.02 s of game time each, as many as game time needs); pointer and key
//   events; Start where due, then Update, in creation order; routines whose waits are
//   over; repeated methods that are due; LateUpdate; drawing; destruction of what was
//   destroyed this frame; a pending scene switch. A change of the application's pause
//   state is told to components right after the input events.
class World {
public:
    // `realSeconds` is the real length of the frame; tests and the headless game pass it in.
    static void Step(double realSeconds);

    static void SetInputPhase(std::function<void()> phase);
    static void SetDrawPhase(std::function<void()> phase);
    // Runs before a scene switch (the preferences checkpoint goes here).
    static void SetSceneSwitchHook(std::function<void()> hook);

    // The window lost the focus, was minimised or the app went to the background (true),
    // or came back (false). Started components hear of a change after the next frame's
    // input events, so a pause lands between frames like a key press.
    static void SetApplicationPaused(bool paused);
    static bool ApplicationPaused();

    // Clocks in double precision, for waits and repeated methods.
    static double GameClock();
    static double RealClock();

    // Everything a frame's timing follows from: the frame count, the three clocks (game,
    // real, and the game time the last fixed step fell at) and the time scale. A recorded
    // game notes them where it starts; its playback starts from them.
    struct Clocks {
        long long frame = 0;
        double game = 0, real = 0, fixed = 0;
        float timeScale = 1;
        bool operator==(const Clocks&) const = default;
    };
    static Clocks GetClocks();
    // Between frames, with no waits pending that the jump would move (a fresh world).
    static void SetClocks(const Clocks& clocks);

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
