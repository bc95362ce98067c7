#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for. The scheduler looks at it once per frame.
struct RoutineWait {
    enum class Kind { Resume, GameSeconds, RealSeconds, Until, NextFrame };
    Kind kind = Kind::Resume;
    double until = 0;  // clock value at which a seconds wait ends
    std::function<bool()> condition;
    long long frame = 0;  // frame on which the wait began
};

// A timed routine: a C++20 coroutine started on a component with StartRoutine().
//
//   Routine Blink(Ref<GameObject> light) {
//       co_await WaitForSeconds(0.5f);
//       ...
//       co_await Fade(light);   // another routine, run to its end
//   }
//
// Pass values in as parameters, never as captures of a lambda coroutine: the lambda object
// dies before the routine has finished.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end hands control back to the scheduler's loop, which pops the
        // frame and resumes the caller. Nesting depth never grows the machine stack.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Awaiting a routine runs it as a nested frame of the current one.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
// Records `wait` as what the awaiting routine's task waits for.
void SetWait(Routine::Handle routine, RoutineWait wait);
double GameClock();
double RealClock();
long long Frame();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { SetWait(routine, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for this many seconds of game time (stands still while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, detail::GameClock() + seconds, {}, detail::Frame()}};
}
// Waits for this many seconds of real time (runs while the game is paused).
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, detail::RealClock() + seconds, {}, detail::Frame()}};
}
// Waits until the condition holds; tested once per frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition), detail::Frame()}};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}, detail::Frame()}};
}

}  // namespace engine
