#pragma once

#include <functional>

namespace sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableMissing = 2,
    UnavailableOther = 3
};

// The analytics SDK's check of what it needs on the device. It answers from another
// thread after a short while, as the real one does: the continuation must only set what
// the frame loop polls.
class DependencyCheck {
public:
    using Continuation = std::function<void(DependencyStatus)>;

    // The answer every check gives and how long it takes (local machine: available). With
    // no time at all the check answers at once, on the caller's thread: a headless run
    // steps its frames faster than real time and must not depend on a thread's timing.
    static void Configure(DependencyStatus answer, double seconds);
    static void CheckAndFixDependenciesAsync(Continuation continuation);
    // Waits for every check still running (exit, tests).
    static void JoinAll();
};

}  // namespace sdk
