// Loading scenes by name, directly and in the background with activation held back.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "support/FreshLaunch.h"

namespace {

struct Counts {
    int awakeA = 0, updatesA = 0, awakeB = 0, updatesB = 0, destroyedA = 0;
};
// Global because the scene builders create the components without access to the fixture; SetUp
// sets it back to zero for each test.
Counts counts;

// The template argument picks the counters: 0 counts for scene A, any other value for scene B.
// Destruction is counted for A only.
template <int Which>
class Counter : public engine::Component {
protected:
    void Awake() override { ++(Which == 0 ? counts.awakeA : counts.awakeB); }
    void Update() override { ++(Which == 0 ? counts.updatesA : counts.updatesB); }
    void OnDestroy() override {
        if (Which == 0) ++counts.destroyedA;
    }
};

class SceneLoading : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        // Comes after the base set-up, so hooks that run during it do not count towards the test.
        counts = {};
        engine::SceneManager::ClearRegistry();
        // The number is the scene's build position, by which LoadScene(1) finds B. The function
        // fills the scene each time it is built.
        engine::SceneManager::Register("A", 0, [](engine::Scene&) {
            engine::GameObject::Create("a").AddComponent<Counter<0>>();
        });
        engine::SceneManager::Register("B", 1, [](engine::Scene&) {
            engine::GameObject::Create("b").AddComponent<Counter<1>>();
        });
        ASSERT_TRUE(engine::SceneManager::Open("A"));
    }
    void TearDown() override {
        FreshLaunch::TearDown();
        engine::SceneManager::ClearRegistry();
    }
};

TEST_F(SceneLoading, HeldBackSceneWaitsWithoutHooksUntilActivationIsAllowed) {
    auto load = engine::SceneManager::LoadSceneAsync("B");
    // Set before any frame runs, so the load has no chance to activate B first.
    load->allowSceneActivation = false;
    StepFrames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    // A load that is held back stops at 0.9 and does not count as done until the switch has
    // happened.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(counts.awakeB, 0);
    EXPECT_EQ(counts.updatesA, 5);

    load->allowSceneActivation = true;
    StepFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(counts.awakeB, 1);
    EXPECT_EQ(counts.destroyedA, 1);

    StepFrames(3);
    // Five frames while held back plus the frame of the switch, which the old scene still runs. B
    // gets its first Update in the frame after, hence 3.
    EXPECT_EQ(counts.updatesA, 6);  // the old scene's hooks stopped at the switch
    EXPECT_EQ(counts.updatesB, 3);
}

TEST_F(SceneLoading, DirectLoadSwitchesAfterTheFrameAndReloadBuildsAnew) {
    engine::SceneManager::LoadScene("B");
    // LoadScene only asks for the switch; the active scene changes at the end of the next frame,
    // after A has had one more Update.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    StepFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(counts.updatesA, 1);

    engine::SceneManager::ReloadActiveScene();
    StepFrames(1);
    // One Awake from the load and one from the reload, since reloading builds new objects instead
    // of reusing the old ones.
    EXPECT_EQ(counts.awakeB, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().FindObject("b")->name(), "b");
}

TEST_F(SceneLoading, LoadByBuildPosition) {
    engine::SceneManager::LoadScene(1);
    StepFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneLoading, AnUnknownSceneLogsOneLineAndStays) {
    engine::SceneManager::LoadScene("Nowhere");
    auto load = engine::SceneManager::LoadSceneAsync("Nowhere");
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->isDone());
    // One line for each of the two requests; the frames stepped afterwards do not repeat it.
    EXPECT_EQ(engine::Log::Count("Scene \"Nowhere\" is not registered"), 2u);
}

TEST_F(SceneLoading, TheSwitchHookRunsBeforeEachSwitch) {
    int switches = 0;
    engine::World::SetSceneSwitchHook([&switches] { ++switches; });
    engine::SceneManager::LoadScene("B");
    StepFrames(2);
    // The hook refers to a local variable, so it is removed before the test returns.
    engine::World::SetSceneSwitchHook({});
    EXPECT_EQ(switches, 1);
}

TEST_F(SceneLoading, ABuilderThatThrowsStopsTheSwitchWithOneErrorLine) {
    engine::SceneManager::Register("Broken", 2, [](engine::Scene&) {
        // The component is added before the exception, so a zero awakeB shows that a partly built
        // scene gets no hooks.
        engine::GameObject::Create("half").AddComponent<Counter<1>>();
        throw std::runtime_error("no layout");
    });
    int switches = 0;
    engine::World::SetSceneSwitchHook([&switches] { ++switches; });
    engine::SceneManager::LoadScene("Broken");
    auto load = engine::SceneManager::LoadSceneAsync("Broken");
    StepFrames(2);
    engine::World::SetSceneSwitchHook({});
    EXPECT_FALSE(engine::SceneManager::Open("Broken"));

    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(counts.updatesA, 2);  // the running scene goes on
    EXPECT_EQ(counts.awakeB, 0);    // the half-built one never ran
    EXPECT_EQ(counts.destroyedA, 0);
    // The builder runs before the switch hook, so a failed build never reaches the hook or touches
    // the running scene.
    EXPECT_EQ(switches, 0);
    EXPECT_TRUE(load->failed());
    // Three attempts, one line each: LoadScene, LoadSceneAsync and the direct Open.
    EXPECT_EQ(engine::Log::Count("Building scene \"Broken\" failed: no layout; staying on \"A\""),
              3u);
}

TEST_F(SceneLoading, TheLeftHookRunsAfterTheOldSceneIsGoneAndBeforeTheNewOneWakes) {
    std::vector<std::string> seen;
    // Records the counters at the moment of the call. "A destroyed 1 awake 0" therefore proves the
    // order: the old object is already gone and the new one has not woken.
    engine::SceneManager::SetSceneLeftHook([&seen](const std::string& name) {
        seen.push_back(name + " destroyed " + std::to_string(counts.destroyedA) + " awake " +
                       std::to_string(counts.awakeB));
    });
    engine::SceneManager::LoadScene("B");
    StepFrames(1);
    engine::SceneManager::SetSceneLeftHook({});
    EXPECT_EQ(seen, std::vector<std::string>{"A destroyed 1 awake 0"});
}

}  // namespace
