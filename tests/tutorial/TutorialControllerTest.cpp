/*
 * Checks the order in which tutorial steps start and what is stored about progress. Steps register
 * in a static registry; registering step zero, or the step whose number is stored, starts it at
 * once. Stopping a step moves on to the next number that has a step and stores that number, so a
 * tutorial cut short can resume. The fixture gives each test empty in-memory preferences and an
 * empty registry, and the recording steps write their numbers to a shared list as they start.
 */
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"

namespace {

// A step that records when it is started, as a plain object (no scene needed).
class RecordingStep final : public ITutorialStep {
public:
    RecordingStep(std::int32_t id, std::vector<std::int32_t>& started)
        : id_(id), started_(started) {}
    // The registry refers to the step object itself, so a step has to leave it before its memory
    // goes.
    ~RecordingStep() override { TutorialController::Forget(*this); }

    std::int32_t Id() const override { return id_; }
    // Adding a step can start it before this call returns, so StartStep may run inside InitStep.
    bool InitStep() override { return TutorialController::Add(*this); }
    void StartStep() override { started_.push_back(id_); }
    void StopStep() override { TutorialController::Stop(id_); }

private:
    std::int32_t id_;
    std::vector<std::int32_t>& started_;
};

class TutorialControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefs::Preferences::ResetToMemory();
        // The registry is static and would otherwise still hold entries from an earlier test.
        TutorialController::Steps().clear();
    }
    void TearDown() override {
        // Destroying the steps first lets them take themselves out of the registry before it is
        // cleared.
        steps_.clear();
        TutorialController::Steps().clear();
    }

    RecordingStep& Make(std::int32_t id) {
        // Each step has its own allocation, so its address stays valid for the registry when this
        // vector grows.
        steps_.push_back(std::make_unique<RecordingStep>(id, started_));
        return *steps_.back();
    }
    // Registers the steps in the given order; returns what each registration answered.
    std::vector<bool> Register(const std::vector<std::int32_t>& ids) {
        std::vector<bool> answers;
        for (std::int32_t id : ids) answers.push_back(Make(id).InitStep());
        return answers;
    }
    static std::optional<long long> Stored() {
        return prefs::Preferences::Store().GetInt(TutorialController::kPreferencesKey);
    }

    // Declared before the steps, which hold a reference to it, so it is destroyed after them.
    std::vector<std::int32_t> started_;
    std::vector<std::unique_ptr<RecordingStep>> steps_;
};

TEST_F(TutorialControllerTest, NothingStartsBeforeStepZeroRegisters) {
    EXPECT_EQ(Register({2, 1, 3}), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(started_.empty());
    EXPECT_FALSE(Stored().has_value()) << "no key is written before the tutorial starts";

    EXPECT_TRUE(Make(0).InitStep());
    EXPECT_EQ(started_, std::vector<std::int32_t>{0});
    EXPECT_EQ(Stored(), 0);
}

TEST_F(TutorialControllerTest, StoppingAStepStartsTheNextNumberThatHasAStep) {
    Register({0, 2, 3});
    // Number 1 has no step, so the search goes on to 2, which is started and stored.
    TutorialController::Stop(0);
    EXPECT_EQ(started_, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(Stored(), 2) << "the number without a step is skipped";
}

TEST_F(TutorialControllerTest, AfterTheLastStepTheKeyHoldsOneAboveIt) {
    Register({0, 1, 2, 3});
    // Each stop starts the following step. The last one finds none, leaves 4 in the store and the
    // registry empty.
    for (std::int32_t id = 0; id <= 3; ++id) TutorialController::Stop(id);
    EXPECT_EQ(started_, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Stored(), 4);
    EXPECT_TRUE(TutorialController::Steps().empty());
}

TEST_F(TutorialControllerTest, AStoredStepRefusesTheStepsBeforeItAndResumesThere) {
    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey, 2);
    // With 2 stored, steps 0 and 1 count as done and are refused. Step 3 is accepted but waits
    // until step 2 registers.
    EXPECT_EQ(Register({0, 1, 3}), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(started_.empty());
    EXPECT_TRUE(Make(2).InitStep());
    EXPECT_EQ(started_, std::vector<std::int32_t>{2});
    EXPECT_EQ(Stored(), 2) << "resuming writes nothing new";
}

TEST_F(TutorialControllerTest, AStepRegisteredTwiceIsRefused) {
    Register({1});
    EXPECT_FALSE(Make(1).InitStep());
    EXPECT_EQ(TutorialController::Steps().size(), 1u);
}

TEST_F(TutorialControllerTest, StoppingAnUnregisteredStepStillAdvances) {
    Register({0, 1, 2});
    // The tutorial moves on from the stored number, not from the argument: 0 is stored, so step 1
    // starts although 7 was stopped.
    TutorialController::Stop(7);  // never registered
    EXPECT_EQ(started_, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Stored(), 1);
}

TEST_F(TutorialControllerTest, StopWithNoStepsLeftOnlyCountsOn) {
    TutorialController::Stop(0);
    EXPECT_FALSE(Stored().has_value()) << "no stored step: nothing to count on from";
    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey, 3);
    // With a number stored, a stop adds one to it even though no step is registered: 3 becomes 4.
    TutorialController::Stop(3);
    EXPECT_EQ(Stored(), 4);
}

// The street scene closed mid-step (pause, restart): the steps that go leave the registry
// and the stored number stays, so the rebuilt steps register again and the tutorial resumes.
TEST_F(TutorialControllerTest, StepsThatGoLeaveTheRegistryAndTheTutorialResumes) {
    Register({0, 1, 2, 3});
    TutorialController::Stop(0);
    // Destroys the steps as a closing scene would. Each destructor removes its step from the
    // registry but leaves the stored 1 alone.
    steps_.clear();
    EXPECT_TRUE(TutorialController::Steps().empty());
    EXPECT_EQ(Stored(), 1);

    // Forgets the starts from before the closing, so the list shows just the step that resumes.
    started_.clear();
    EXPECT_EQ(Register({0, 1, 2, 3}), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(started_, std::vector<std::int32_t>{1});
}

TEST_F(TutorialControllerTest, TheInstanceIsMadeOnceOnFirstUse) {
    EXPECT_EQ(&TutorialController::Instance(), &TutorialController::Instance());
}

}  // namespace
