/*
 * Checks a tutorial step that is finished by a button click, in play order and when its turn has
 * already passed. Each test builds steps through Make, acts, then runs one frame before looking at
 * what was destroyed. The list of steps is static and the progress sits in the preferences, so
 * both are reset around the tests.
 */
#include "tutorial/TutorialStepUiButton.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "support/FreshStreetGame.h"
#include "tutorial/TutorialController.h"

namespace {

using engine::GameObject;

class TutorialStepUiButtonTest : public testsupport::FreshStreetGame {
protected:
    void SetUp() override {
        testsupport::FreshStreetGame::SetUp();
        prefs::Preferences::ResetToMemory();
        TutorialController::Steps().clear();
    }
    void TearDown() override {
        testsupport::FreshStreetGame::TearDown();
        TutorialController::Steps().clear();
    }

    // The refs test false once their object is destroyed, which is how the tests see that
    // something is gone.
    struct Built {
        engine::Ref<TutorialStepUiButton> step;
        engine::Ref<GameObject> ui;
        engine::Ref<ui::Button> button;
    };
    // A step with its interface and button, woken once its fields are set (as a layout
    // builds it).
    static Built Make(std::int32_t id) {
        GameObject& holder = GameObject::Create("Step" + std::to_string(id));
        holder.SetActive(false);
        GameObject& ui = GameObject::Create("Ui", &holder);
        // Button is a sibling of Ui, not its child, so each has its own active flag and the tests
        // check both.
        auto& button = GameObject::Create("Button", &holder).AddComponent<ui::Button>();
        auto& step = holder.AddComponent<TutorialStepUiButton>();
        step.id = id;
        step.ui = &ui;
        step.button = &button;
        holder.SetActive(true);
        return {&step, &ui, &button};
    }
};

TEST_F(TutorialStepUiButtonTest, AClickOnItsButtonEndsTheStepAndStartsTheNext) {
    const Built first = Make(0);
    const Built second = Make(1);
    ASSERT_TRUE(first.ui->activeSelf());
    ASSERT_FALSE(second.ui->activeSelf()) << "a waiting step hides its interface";
    ASSERT_FALSE(second.button->gameObject().activeSelf());

    first.button->onClick.Invoke();
    // The click alone is not enough for the checks below: the frame lets the destruction take
    // effect.
    StepFrames(1);
    EXPECT_FALSE(first.ui) << "the finished step's interface is gone";
    EXPECT_FALSE(first.button);
    EXPECT_TRUE(second.ui->activeSelf());
    EXPECT_TRUE(second.button->gameObject().activeSelf());
    EXPECT_EQ(TutorialController::CurrentStep(), 1);
}

TEST_F(TutorialStepUiButtonTest, ARefusedStepShowsItsInterfaceAndDestroysItself) {
    // With 1 stored, step 0 counts as already done, so the step built next is refused.
    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey, 1);
    const Built passed = Make(0);
    StepFrames(1);
    EXPECT_FALSE(passed.step) << "the refused component destroyed itself";
    ASSERT_TRUE(passed.ui);
    EXPECT_TRUE(passed.ui->activeSelf());
    EXPECT_TRUE(passed.button->gameObject().activeSelf());
    EXPECT_TRUE(TutorialController::Steps().empty());
}

}  // namespace
