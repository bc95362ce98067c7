// When routine waits and repeated methods end, for given frame times and time scales.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "support/FreshLaunch.h"

namespace {

using engine::Routine;
using engine::Time;

// Steps the world with chosen frame lengths and time scales and checks on which frame a wait ends,
// how often a delayed or repeated call runs, and what ends a routine early. The timing routines
// each await one kind of wait and then MarkEnd, which writes the frame number into a Probe; the
// test steps until that number appears or a limit is reached. The later tests use routines that
// count frames or steps, and end them by destroying, deactivating, stopping or throwing. Several
// also check that the scheduler holds no routine afterwards.
constexpr long long kNever = -1;

class Probe : public engine::Component {
public:
    // Frames are numbered from 1 here, so -1 cannot be mistaken for a real one.
    long long endedOnFrame = kNever;
};

// Has no wait of its own, so awaiting it costs no frame and the number is that of the frame on
// which the wait before it ended.
Routine MarkEnd(Probe& probe) {
    probe.endedOnFrame = Time::frameCount;
    co_return;
}

// Counts scaled time: 0.5 s at half speed and 60 frames a second gains 1/120 s a frame and ends on
// frame 60.
Routine GameWait(Probe& probe, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    co_await MarkEnd(probe);
}

// Counts unscaled time, so it also runs on while the time scale is 0.
Routine RealWait(Probe& probe, double seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    co_await MarkEnd(probe);
}

Routine OneFrame(Probe& probe) {
    co_await engine::NextFrame();
    co_await MarkEnd(probe);
}

Routine UntilFrame(Probe& probe, long long frame) {
    co_await engine::WaitUntil([frame] { return Time::frameCount >= frame; });
    co_await MarkEnd(probe);
}

Routine HalfSecond() {
    co_await engine::WaitForSeconds(0.5);
}

// Two waits of 30 frames each at 60 a second. The expected end on frame 60 shows that no frame is
// lost when the inner routine ends and the second wait begins.
Routine AwaitsAnother(Probe& probe) {
    co_await HalfSecond();
    co_await engine::WaitForSeconds(0.5);
    co_await MarkEnd(probe);
}

struct RoutineCase {
    const char* name;
    // Length of each step before the time scale and the cap on long frames are applied.
    double frameSeconds;
    float timeScale;
    // A function rather than a finished routine, because the probe it writes to exists only once
    // the test runs.
    std::function<Routine(Probe&)> start;
    long long expectedFrame;  // frame on which the routine ends; routines start before frame 1
};
// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// case.
void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineTiming : public testsupport::FreshLaunch,
                      public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(RoutineTiming, EndsOnTheExpectedFrame) {
    const RoutineCase& c = GetParam();
    Time::timeScale = c.timeScale;
    auto& probe = engine::GameObject::Create("probe").AddComponent<Probe>();
    probe.StartRoutine(c.start(probe));
    // The limit ends the cases that expect kNever; the longest finite case needs 60 frames.
    for (int frame = 1; frame <= 200 && probe.endedOnFrame == kNever; ++frame) {
        engine::World::Step(c.frameSeconds);
    }
    EXPECT_EQ(probe.endedOnFrame, c.expectedFrame);
}

constexpr double k60 = 1.0 / 60.0;

// A frame of 1 s counts as only 1/3 s of game time, so a game wait of 1 s takes 3 such frames
// while a real one takes 1. A wait of 0 s still ends on frame 1, not at the start. The names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineTiming,
    ::testing::Values(
        RoutineCase{"GameSecondsAt60", k60, 1, [](Probe& p) { return GameWait(p, 1.0); }, 60},
        RoutineCase{"GameSecondsAtHalfSpeed", k60, 0.5f, [](Probe& p) { return GameWait(p, 0.5); },
                    60},
        RoutineCase{"GameSecondsStopWhilePaused", k60, 0, [](Probe& p) { return GameWait(p, 0.1); },
                    kNever},
        RoutineCase{"RealSecondsRunWhilePaused", k60, 0, [](Probe& p) { return RealWait(p, 1.0); },
                    60},
        RoutineCase{"LongFramesAreCappedForGameTime", 1.0, 1,
                    [](Probe& p) { return GameWait(p, 1.0); }, 3},
        RoutineCase{"LongFramesCountInFullForRealTime", 1.0, 1,
                    [](Probe& p) { return RealWait(p, 1.0); }, 1},
        RoutineCase{"ZeroSecondsStillWaitsOneFrame", k60, 1,
                    [](Probe& p) { return GameWait(p, 0.0); }, 1},
        RoutineCase{"NextFrame", k60, 1, [](Probe& p) { return OneFrame(p); }, 1},
        RoutineCase{"NextFrameWhilePaused", k60, 0, [](Probe& p) { return OneFrame(p); }, 1},
        RoutineCase{"UntilConditionHolds", k60, 1, [](Probe& p) { return UntilFrame(p, 5); }, 5},
        RoutineCase{"AwaitingAnotherRoutine", k60, 1, [](Probe& p) { return AwaitsAnother(p); },
                    60}),
    [](const auto& info) { return std::string(info.param.name); });

// Repeated methods: how many calls after a run of frames.
struct InvokeCase {
    const char* name;
    // One step per entry, in seconds before scale and cap.
    std::vector<double> frames;
    float timeScale;
    // Delay in game seconds before the first call, for single and repeated calls alike.
    float first;
    float period;  // 0: a single Invoke
    int expectedCalls;
};
void PrintTo(const InvokeCase& c, std::ostream* os) {
    *os << c.name;
}

class InvokeTiming : public testsupport::FreshLaunch,
                     public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTiming, CallsAsOftenAsGameTimeAllows) {
    const InvokeCase& c = GetParam();
    Time::timeScale = c.timeScale;
    auto& probe = engine::GameObject::Create("probe").AddComponent<Probe>();
    int calls = 0;
    // A period of 0 selects the single Invoke and is never passed on as a repeat interval.
    if (c.period > 0) {
        probe.InvokeRepeating(
            "tick", [&calls] { ++calls; }, c.first, c.period);
    } else {
        probe.Invoke(
            "tick", [&calls] { ++calls; }, c.first);
    }
    for (double seconds : c.frames) engine::World::Step(seconds);
    EXPECT_EQ(calls, c.expectedCalls);
}

// The round brackets matter: braces would choose the list constructor instead of making count
// copies.
std::vector<double> Frames(int count, double seconds) {
    return std::vector<double>(count, seconds);
}

// The single call is due at 0.2 s, which is frame 12 at 60 a second. The 48 frames after it must
// not call again, and a run of 6 frames reaches only 0.1 s and calls nothing.
INSTANTIATE_TEST_SUITE_P(Repeats, InvokeTiming,
                         ::testing::Values(
                             // Due at 0.5, 0.75 and 1.0 within one second.
                             InvokeCase{"RepeatsOnGameTime", Frames(60, k60), 1, 0.5f, 0.25f, 3},
                             InvokeCase{"StopsWhilePaused", Frames(60, k60), 0, 0.1f, 0.1f, 0},
                             // One capped frame of 1/3 s spans calls at 0.1, 0.2 and 0.3.
                             InvokeCase{"CatchesUpOverALongFrame", {1.0}, 1, 0.1f, 0.1f, 3},
                             InvokeCase{"InvokeRunsOnce", Frames(60, k60), 1, 0.2f, 0, 1},
                             InvokeCase{"InvokeWaitsForItsDelay", Frames(6, k60), 1, 0.2f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A routine counting frames, to see when it stops.
Routine CountFrames(int& frames) {
    // The wait comes first, so the count equals the number of frames stepped since the start.
    for (;;) {
        co_await engine::NextFrame();
        ++frames;
    }
}

class RoutineEnding : public testsupport::FreshLaunch {};

TEST_F(RoutineEnding, EndsWhenItsObjectIsDestroyedAtTheEndOfTheFrame) {
    auto& object = engine::GameObject::Create("counter");
    auto& probe = object.AddComponent<Probe>();
    int frames = 0;
    probe.StartRoutine(CountFrames(frames));
    StepFrames(3);
    engine::GameObject::Destroy(&object);
    StepFrames(1);  // still counted: destruction happens after the routines of this frame
    // A routine still alive would bring the count to 9.
    StepFrames(5);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineEnding, EndsOnDeactivationAndDoesNotComeBack) {
    auto& object = engine::GameObject::Create("counter");
    auto& probe = object.AddComponent<Probe>();
    int frames = 0;
    probe.StartRoutine(CountFrames(frames));
    StepFrames(2);
    object.SetActive(false);
    StepFrames(3);
    // Activating the object again does not revive the routine: the count stays at 2 through three
    // more frames.
    object.SetActive(true);
    StepFrames(3);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

Routine DeactivateSelf(engine::GameObject& object, int& stepsAfter) {
    co_await engine::NextFrame();
    object.SetActive(false);  // ends this very routine while it runs
    // Still runs, because a routine can only be ended where it waits. The wait after it never
    // returns, so the count stops at 1.
    ++stepsAfter;
    co_await engine::NextFrame();
    ++stepsAfter;
}

TEST_F(RoutineEnding, DeactivatingItsOwnObjectEndsItAtItsNextWait) {
    auto& object = engine::GameObject::Create("self");
    auto& probe = object.AddComponent<Probe>();
    int stepsAfter = 0;
    probe.StartRoutine(DeactivateSelf(object, stepsAfter));
    StepFrames(5);
    EXPECT_EQ(stepsAfter, 1);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineEnding, StopRoutineEndsOnlyThatRoutine) {
    auto& probe = engine::GameObject::Create("two").AddComponent<Probe>();
    int first = 0, second = 0;
    auto handle = probe.StartRoutine(CountFrames(first));
    probe.StartRoutine(CountFrames(second));
    StepFrames(2);
    // The first count stops at 2, while the second routine on the same component goes on to 4.
    probe.StopRoutine(handle);
    StepFrames(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 4);
}

Routine Throws() {
    // Waiting first makes the exception come out while a frame is being stepped, not while the
    // routine is being started.
    co_await engine::NextFrame();
    throw std::runtime_error("bad data");
}

TEST_F(RoutineEnding, AnExceptionEndsTheRoutineWithAnErrorLine) {
    auto& probe = engine::GameObject::Create("thrower").AddComponent<Probe>();
    probe.StartRoutine(Throws());
    StepFrames(2);
    EXPECT_TRUE(engine::Log::Contains("bad data", engine::LogLevel::Error));
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

}  // namespace

namespace {

Routine WaitOnShared(std::shared_ptr<int> value) {
    // The lambda holds a copy of the pointer besides the routine's own parameter; both must be
    // gone for the count to fall back to 1.
    auto ready = [value] { return *value == 42; };  // named: see the note on WaitUntil
    co_await engine::WaitUntil(ready);
}

// A routine holding shared state releases it exactly once, whether it finishes or is ended
// while it waits (g++ 12 would release co_await temporaries twice).
TEST_F(RoutineEnding, ReleasesWhatItHoldsExactlyOnce) {
    // In the first round the value becomes 42 and the second step ends the routine. In the second
    // round it stays 1, and deactivating the object ends the routine in the middle of its wait.
    for (bool finish : {true, false}) {
        auto value = std::make_shared<int>(1);
        auto& object = engine::GameObject::Create("holder");
        auto& probe = object.AddComponent<Probe>();
        probe.StartRoutine(WaitOnShared(value));
        StepFrames(1);
        if (finish) *value = 42;
        StepFrames(1);
        object.SetActive(false);
        // The one owner left is the test's own pointer; a copy that was not released would leave
        // the count higher.
        EXPECT_EQ(value.use_count(), 1) << (finish ? "finished" : "ended while waiting");
        engine::GameObject::Destroy(&object);
        // Destruction takes effect at the end of a frame, so this step removes the object before
        // the next round.
        StepFrames(1);
    }
}

}  // namespace
