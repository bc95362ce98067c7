/*
 * Runs routines as tasks, each with its own stack of coroutine frames. Start registers a task and
 * runs its first step; ResumeDue later tests each task's wait and hands those that are due to Run.
 * While a frame runs, its co_await expressions report back through the task pointer in its
 * promise, either pushing a nested frame or storing a wait. End destroys the frames but leaves the
 * task in the list for Compact, because a loop may be walking that list.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::unordered_map<std::uint64_t, RoutineTask*> byId;
    std::uint64_t nextId = 1;
    bool needsCompaction = false;
};

State& state() {
    // Never freed: objects destroyed during exit still reach it.
    static State& s = *new State;
    return s;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool WaitIsOver(const RoutineWait& wait, double gameClock, double realClock, long long frame) {
    // A zero-second wait begun on frame 10 is first tested on frame 11.
    if (wait.frame >= frame) return false;  // a wait never ends on the frame it began
    constexpr double kEpsilon = 1e-9;
    switch (wait.kind) {
        case RoutineWait::Kind::Resume:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return gameClock + kEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return realClock + kEpsilon >= wait.until;
        case RoutineWait::Kind::Until:
            return !wait.condition || wait.condition();
    }
    return true;
}
}  // namespace

// Takes the child frame away from the awaited Routine, whose destructor would otherwise destroy
// it, and gives it to the task. The child is not resumed here: the pushed flag makes Run go round
// again and resume it.
void Routine::await_suspend(Handle caller) {
    Handle child = Release();
    RoutineTask* task = caller.promise().task;
    child.promise().task = task;
    task->frames.push_back(child);
    task->pushed = true;
}

void detail::SetWait(Routine::Handle routine, RoutineWait wait) {
    routine.promise().task->wait = std::move(wait);
}

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    State& s = state();
    auto task = std::make_unique<RoutineTask>();
    // Ids start at 1, so a default RoutineHandle, with id 0, matches no task.
    task->id = s.nextId++;
    task->owner = owner;
    // Must be set before the first resume, since awaiting inside the routine reaches the task
    // through this pointer.
    root.promise().task = task.get();
    task->frames.push_back(root);
    RoutineTask& started = *task;
    s.byId.emplace(started.id, &started);
    // The task lives on the heap, so the pointers in byId and in the promises stay valid when the
    // vector grows.
    s.tasks.push_back(std::move(task));
    Run(started);  // the first step runs at once
    return {started.id};
}

// If A awaits B and B waits a second, the loop resumes A, then B, and leaves with frames A, B.
// When the wait is over it resumes B, pops it once done, and continues A.
void RoutineScheduler::Run(RoutineTask& task) {
    task.running = true;
    while (!task.frames.empty() && !task.cancelled) {
        Routine::Handle frame = task.frames.back();
        task.pushed = false;
        // Cleared before the resume, because the frame stores its next wait during it.
        task.wait = {};
        frame.resume();
        // An exception in a nested routine ends the whole task; the awaiting caller is not resumed
        // and cannot catch it.
        if (frame.promise().error) {
            Log::Error("Routine ended by an exception: " + Describe(frame.promise().error));
            task.cancelled = true;
            break;
        }
        if (frame.done()) {
            frame.destroy();
            task.frames.pop_back();
            continue;  // resume the caller in this same loop
        }
        if (!task.pushed) break;  // waiting for something
    }
    task.running = false;
    // Comes after running is reset, as End would otherwise only mark the task again.
    if (task.cancelled || task.frames.empty()) End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
    if (task.running) {
        task.cancelled = true;  // the loop ends it once the running frame suspends
        return;
    }
    if (task.finished) return;
    // Innermost first: an outer frame's locals may be referred to by inner ones.
    while (!task.frames.empty()) {
        task.frames.back().destroy();
        task.frames.pop_back();
    }
    task.wait = {};  // let go of what the condition holds now, not at the next compaction
    task.finished = true;
    state().needsCompaction = true;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    State& s = state();
    if (auto it = s.byId.find(routine.id); it != s.byId.end()) End(*it->second);
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    for (auto& task : state().tasks) {
        if (task->owner == owner && !task->finished) End(*task);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) {
    State& s = state();
    auto it = s.byId.find(routine.id);
    return it != s.byId.end() && !it->second->finished && !it->second->cancelled;
}

void RoutineScheduler::ResumeDue(double gameClock, double realClock, long long frame) {
    State& s = state();
    // Routines started while this runs are appended; their first wait began this frame,
    // so they are not due yet.
    for (std::size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask& task = *s.tasks[i];
        if (task.finished || task.cancelled || task.running) continue;
        if (WaitIsOver(task.wait, gameClock, realClock, frame)) Run(task);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    State& s = state();
    if (!s.needsCompaction) return;
    s.needsCompaction = false;
    // Dropping the id along with the task is what makes Stop and IsRunning harmless on an old
    // handle: the lookup finds nothing.
    std::erase_if(s.tasks, [&s](const std::unique_ptr<RoutineTask>& task) {
        if (!task->finished || task->running) return false;
        s.byId.erase(task->id);
        return true;
    });
}

std::size_t RoutineScheduler::Count() {
    return static_cast<std::size_t>(std::count_if(state().tasks.begin(), state().tasks.end(),
                                                  [](const auto& t) { return !t->finished; }));
}

void RoutineScheduler::Clear() {
    State& s = state();
    for (auto& task : s.tasks) {
        task->running = false;
        End(*task);
    }
    s.tasks.clear();
    s.byId.clear();
    s.needsCompaction = false;
}

}  // namespace engine
