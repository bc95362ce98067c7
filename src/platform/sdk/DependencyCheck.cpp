/*
 * Answers each check with a configured status, either at once on the caller's thread or later from
 * a thread of its own. The settings are process-wide and guarded by a mutex.
 */
#include "platform/sdk/DependencyCheck.h"

#include <chrono>

#include "platform/sdk/AnswerThreads.h"

namespace sdk {

namespace {
struct State {
    std::mutex mutex;
    DependencyStatus answer = DependencyStatus::Available;
    double seconds = 0.05;
    AnswerThreads threads;
};

State& Shared() {
    static State state;
    return state;
}
}  // namespace

void DependencyCheck::Configure(DependencyStatus answer, double seconds) {
    std::lock_guard lock(Shared().mutex);
    Shared().answer = answer;
    Shared().seconds = seconds;
}

void DependencyCheck::CheckAndFixDependenciesAsync(Continuation continuation) {
    DependencyStatus answer;
    std::chrono::duration<double> wait{};
    {
        // Copied so that the lock is released before the continuation runs, which may then call
        // Configure without a deadlock. Later settings do not affect a check already started.
        std::lock_guard lock(Shared().mutex);
        answer = Shared().answer;
        wait = std::chrono::duration<double>(Shared().seconds);
    }
    if (wait.count() <= 0) {
        if (continuation) continuation(answer);
        return;
    }
    Shared().threads.Start(
        [answer, continuation = std::move(continuation)] {
            if (continuation) continuation(answer);
        },
        wait.count());
}

void DependencyCheck::JoinAll() {
    Shared().threads.JoinAll();
}

}  // namespace sdk
