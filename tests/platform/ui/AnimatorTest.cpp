// The animator: boolean parameters switch states, states move the object from where it
// rests, on real time so that paused screens still animate.
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "support/FreshLaunch.h"

namespace {

// Builds two states joined by one boolean: "play" being true leads from "still" to "pulse", and
// its being false leads back. "still" has no keys, so in that state the object keeps its resting
// scale.
std::shared_ptr<render::AnimatorController> Attention() {
    auto c = std::make_shared<render::AnimatorController>("attention");
    c->parameters = {{"play", false}};
    render::AnimatorController::State still;
    still.name = "still";
    render::AnimatorController::State pulse;
    pulse.name = "pulse";
    // Each key is a time in seconds and a factor for x and y. The factor multiplies the resting
    // scale and does not replace it: it grows from 1 to 2 in half a second and returns to 1 at one
    // second.
    pulse.scale.keys = {{0, {1, 1}}, {0.5f, {2, 2}}, {1, {1, 1}}};
    c->states = {still, pulse};
    c->transitions = {{"still", "pulse", "play", true}, {"pulse", "still", "play", false}};
    c->defaultState = "still";
    return c;
}

class AnimatorStates : public testsupport::FreshLaunch {};

TEST_F(AnimatorStates, ABooleanSwitchesTheStateWhichRunsOnRealTime) {
    auto& button = engine::GameObject::Create("Double Coins");
    // A resting scale other than 1 shows the difference between multiplying the scale and
    // overwriting it.
    button.transform.localScale = {3, 3, 1};
    auto& animator = button.AddComponent<ui::Animator>();
    animator.SetController(Attention());
    engine::Time::timeScale = 0;  // the win panel is up
    StepFrames(1, 0.25);
    EXPECT_EQ(animator.currentState(), "still");
    EXPECT_EQ(button.transform.localScale.x, 3);

    // Set by hash here and read by name on the next line: both ways must reach the same parameter.
    animator.SetBool(ui::Animator::StringToHash("play"), true);
    EXPECT_TRUE(animator.GetBool("play"));
    // The switch and the first 0.25 s of the pulse fall in the same frame. That is half way to the
    // key at 0.5 s, so the factor is 1.5 and the scale 4.5. On game time, which stands still here,
    // it would remain 3.
    StepFrames(1, 0.25);
    EXPECT_EQ(animator.currentState(), "pulse");
    EXPECT_NEAR(button.transform.localScale.x, 3 * 1.5f, 1e-4) << "a quarter second into the pulse";

    animator.SetBool("play", false);
    StepFrames(1, 0.25);
    EXPECT_EQ(animator.currentState(), "still");
    // The comparison is exact: the scale goes back to the remembered resting value, not to
    // something worked out from the 4.5 that the pulse had reached.
    EXPECT_EQ(button.transform.localScale.x, 3) << "back to where it rests";
}

TEST_F(AnimatorStates, HashesAreStableAndUnknownParametersReadFalse) {
    EXPECT_EQ(ui::Animator::StringToHash("HideMessage"), ui::Animator::StringToHash("HideMessage"));
    EXPECT_NE(ui::Animator::StringToHash("HideMessage"), ui::Animator::StringToHash("play"));
    auto& object = engine::GameObject::Create("Message");
    auto& animator = object.AddComponent<ui::Animator>();
    // There is no controller and nothing has been set yet, so the parameter is unknown. Reading it
    // gives false and is no error.
    EXPECT_FALSE(animator.GetBool("HideMessage"));
    animator.SetBool("HideMessage", true);  // without a controller it only remembers
    EXPECT_TRUE(animator.GetBool("HideMessage"));
}

}  // namespace
