#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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
// dies before the routine has finished. Inside a co_await expression, build no temporary that
// owns something (a lambda capturing a shared pointer or a string, a braced record holding one):
// g++ 12 destroys such temporaries twice. Name it first, then await.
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

// g++ 12 destroys the temporaries of a co_await expression twice. The awaiter is therefore
// trivially destructible: a condition travels on the heap and the task takes it over when
// the routine suspends. Always await what the wait functions return.
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double until;
    long long frame;
    std::function<bool()>* condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) {
        std::unique_ptr<std::function<bool()>> owned(std::exchange(condition, nullptr));
        SetWait(routine, {kind, until, owned ? std::move(*owned) : std::function<bool()>{}, frame});
    }
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
}  // namespace detail

// Waits for this many seconds of game time (stands still while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait::Kind::GameSeconds, detail::GameClock() + seconds, detail::Frame(),
            nullptr};
}
// Waits for this many seconds of real time (runs while the game is paused).
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait::Kind::RealSeconds, detail::RealClock() + seconds, detail::Frame(),
            nullptr};
}
// Waits until the condition holds; tested once per frame, from the next frame on.
// A condition written in place may capture only pointers, references, numbers or Refs: g++ 12
// destroys a lambda temporary of a co_await expression twice, so a captured shared pointer or
// string would be released twice. Name such a condition first and pass the name.
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                  "capture only pointers, references, numbers or Refs in a condition written "
                  "in place, or name the condition first (g++ 12 destroys co_await temporaries "
                  "twice)");
    return {RoutineWait::Kind::Until, 0, detail::Frame(),
            new std::function<bool()>(std::forward<Condition>(condition))};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0, detail::Frame(), nullptr};
}

}  // namespace engine
