// The hooks a component gets, and the order of one frame.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/FreshLaunch.h"

namespace {

using engine::Routine;

// Checks which hooks a component gets and in what order, by having a Recorder write one "tag.hook"
// line per call into a journal that the whole file shares. A test builds objects, steps the world
// and compares the lines it takes out with the expected ones. Taking empties the journal, so each
// comparison covers only what happened since the last take. The journal is static and outlives a
// single test, which is why the fixture clears it before each one.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    std::string tag = "r";
    int setBeforeAwake = 0;
    // Stays -1 until Awake has run; afterwards it holds what setBeforeAwake was at that moment, so
    // a value written too late shows up as 0.
    int seenInAwake = -1;

protected:
    void Awake() override {
        seenInAwake = setBeforeAwake;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause() override { Note("OnApplicationPause"); }
    void OnApplicationResume() override { Note("OnApplicationResume"); }

public:
    void Note(const std::string& hook) { Journal().push_back(tag + "." + hook); }
};

// Waits before it notes, so starting it writes no line by itself and each frame adds one. It has
// no end of its own and runs until it is ended from outside.
Routine NoteEachFrame(Recorder& recorder) {
    for (;;) {
        co_await engine::NextFrame();
        recorder.Note("routine");
    }
}

class Hooks : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        Journal().clear();
    }
    // Hands over the lines and leaves an empty journal in one step.
    static std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
};

using Lines = std::vector<std::string>;

TEST_F(Hooks, OneFrameRunsItsPhasesInOrder) {
    auto& recorder = engine::GameObject::Create("a").AddComponent<Recorder>();
    recorder.StartRoutine(NoteEachFrame(recorder));
    // First due at 0.01 s of game time, then every second. The step of 0 s below does not reach
    // it, the step of 0.02 s passes it once, and the next call at 1.01 s is out of range.
    recorder.InvokeRepeating(
        "tick", [&recorder] { recorder.Note("invoke"); }, 0.01f, 1.0f);
    engine::World::Step(0);  // Start comes before the first Update, after the fixed steps
    EXPECT_EQ(Take(),
              (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.routine", "r.LateUpdate"}));
    engine::World::Step(0.02);  // exactly one fixed step
    EXPECT_EQ(Take(),
              (Lines{"r.FixedUpdate", "r.Update", "r.routine", "r.invoke", "r.LateUpdate"}));
}

TEST_F(Hooks, FixedStepsFollowGameTime) {
    auto& recorder = engine::GameObject::Create("a").AddComponent<Recorder>();
    StepFrames(1);
    // Throws away the lines of waking and starting, so that only the long step is counted.
    Take();
    engine::World::Step(0.1);  // five fixed steps of 0.02 s
    auto lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.FixedUpdate"), 5);
    // With the scale at 0 the same 0.1 s adds no game time, so no fixed step falls due.
    engine::Time::timeScale = 0;
    engine::World::Step(0.1);
    lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.FixedUpdate"), 0);
    (void)recorder;
}

// What the components hear of the platform's pauses, frame by frame: a pause that ends
// before the next frame (a browser runs no frame while its page is hidden) is still told.
TEST_F(Hooks, EveryPauseOfTheApplicationIsToldEvenWhenItEndsBeforeAFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> changesPerFrame;  // SetApplicationPaused before each step
        std::vector<Lines> heard;                        // pause hooks heard in each step
    };
    const Lines pause{"r.OnApplicationPause"}, resume{"r.OnApplicationResume"}, none{};
    // Each step tells at most one change. In the second case the pause is told in the first step
    // and the resume in the next, although both came before the first. In the third case the
    // components already know of a pause, and a resume undone before the next frame leaves nothing
    // new to tell.
    const Case cases[] = {
        {"paused for a frame", {{true}, {false}}, {pause, resume}},
        {"paused and back between frames", {{true, false}, {}}, {pause, resume}},
        {"back and paused again between frames", {{true}, {false, true}, {}}, {pause, none, none}},
        {"a resume without a pause", {{false}, {}}, {none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, or the Recorder of the case before would be heard as well.
        engine::World::Reset();
        engine::GameObject::Create("a").AddComponent<Recorder>();
        StepFrames(1);
        Take();
        for (std::size_t frame = 0; frame < c.changesPerFrame.size(); ++frame) {
            for (const bool paused : c.changesPerFrame[frame])
                engine::World::SetApplicationPaused(paused);
            StepFrames(1);
            auto lines = Take();
            // The frame also writes Update and LateUpdate lines, which do not matter here.
            std::erase_if(lines, [](const std::string& l) {
                return !l.ends_with("Pause") && !l.ends_with("Resume");
            });
            EXPECT_EQ(lines, c.heard[frame]) << "frame " << frame;
        }
    }
}

TEST_F(Hooks, AComponentAddedToARunningObjectWakesAtOnceAndStartsNextFrame) {
    auto& object = engine::GameObject::Create("a");
    StepFrames(1);
    // Awake and OnEnable run inside this call; Start waits for the next frame and comes just
    // before the first Update.
    object.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Hooks, AnInactiveObjectWakesItsComponentsOnFirstActivation) {
    auto& object = engine::GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    object.SetActive(false);
    object.SetActive(true);
    // Awake is not repeated: later activations bring only OnEnable.
    EXPECT_EQ(Take(), (Lines{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(Hooks, DeactivatingAParentSilencesItsChildren) {
    auto& parent = engine::GameObject::Create("parent");
    auto& child = engine::GameObject::Create("child", &parent);
    child.AddComponent<Recorder>().tag = "child";
    StepFrames(1);
    Take();
    // The child hears OnDisable once and then no updates, while its own active flag stays true.
    // Only its state within the hierarchy changes.
    parent.SetActive(false);
    StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"child.OnDisable"}));
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(Hooks, DisablingAComponentStopsItsUpdatesButNotItsObject) {
    auto& recorder = engine::GameObject::Create("a").AddComponent<Recorder>();
    StepFrames(1);
    Take();
    recorder.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"r.OnDisable"}));
    recorder.SetEnabled(true);
    // Enabling again calls OnEnable at once, without a second Awake or Start.
    EXPECT_EQ(Take(), (Lines{"r.OnEnable"}));
}

TEST_F(Hooks, DestroyRunsDisableThenDestroyAtTheEndOfTheFrame) {
    auto& object = engine::GameObject::Create("a");
    object.AddComponent<Recorder>();
    StepFrames(1);
    Take();
    // Only marks the object: it still gets Update and LateUpdate in the coming frame, and its last
    // hooks follow after them.
    engine::GameObject::Destroy(&object);
    EXPECT_TRUE(Take().empty());
    // A frame of zero seconds moves no game time, so no FixedUpdate line can enter the exact list
    // below.
    StepFrames(1, 0.0);
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Hooks, InstantiatedObjectsWakeAfterTheirTemplateHasSetTheirFields) {
    engine::ObjectTemplate car("Car", [](engine::GameObject& root) {
        // Awake must wait until this builder has returned, otherwise seenInAwake would be 0
        // instead of 7.
        root.AddComponent<Recorder>().setBeforeAwake = 7;
        engine::GameObject::Create("Wheel", &root);
    });
    auto& parent = engine::GameObject::Create("Road");
    parent.transform.localPosition = {10, 0};
    auto& built = engine::GameObject::Instantiate(car, {-50, 2}, 0, &parent);
    EXPECT_EQ(built.GetComponent<Recorder>()->seenInAwake, 7);
    EXPECT_EQ(built.name(), "Car");
    EXPECT_EQ(built.transform.position(), (engine::Vec3{-50, 2}));
    // The position passed to Instantiate is in world space. Under a parent at x = 10, a world x of
    // -50 becomes a local x of -50 - 10 = -60.
    EXPECT_EQ(built.transform.localPosition, (engine::Vec3{-60, 2}));
    EXPECT_NE(built.Find("Wheel"), nullptr);
}

class Failing : public engine::Component {
protected:
    // The log line must carry the exception's text together with the names of the hook and the
    // object.
    void Update() override { throw std::out_of_range("index 9"); }
};

TEST_F(Hooks, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    engine::GameObject::Create("bad").AddComponent<Failing>();
    engine::GameObject::Create("good").AddComponent<Recorder>();
    StepFrames(1);
    EXPECT_TRUE(engine::Log::Contains("Update failed on 'bad': index 9", engine::LogLevel::Error));
    // The last line comes from the other object's LateUpdate, so the frame ran on to its late
    // phase after the throw.
    EXPECT_EQ(Take().back(), "r.LateUpdate");
}

}  // namespace
