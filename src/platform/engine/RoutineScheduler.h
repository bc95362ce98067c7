#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

// One started routine: the stack of its nested frames, innermost last, and what the
// innermost one waits for.
struct RoutineTask {
    std::uint64_t id = 0;
    Handle owner;  // the component the routine was started on
    std::vector<Routine::Handle> frames;
    RoutineWait wait;
    bool pushed = false;     // the innermost frame just awaited a nested routine
    bool running = false;    // inside the resume loop right now
    bool cancelled = false;  // stop as soon as control is back in the loop
    bool finished = false;
};

// Resumes routines by trampolining: the innermost frame of a task is resumed in a loop;
// a frame that ends is popped and its caller resumed in the same loop. No frame ever
// resumes another directly, so deep nesting costs heap, not machine stack.
class RoutineScheduler {
public:
    static RoutineHandle Start(Handle owner, Routine routine);
    static void Stop(RoutineHandle routine);
    static void StopOwnedBy(Handle owner);
    static bool IsRunning(RoutineHandle routine);
    // Resumes every routine whose wait is over; called once per frame by the frame loop.
    static void ResumeDue(double gameClock, double realClock, long long frame);
    static std::size_t Count();
    // Ends every routine without resuming it (a fresh launch).
    static void Clear();

private:
    static void Run(RoutineTask& task);
    static void End(RoutineTask& task);
    static void Compact();
};

}  // namespace engine
