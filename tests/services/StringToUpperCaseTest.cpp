/*
 * Checks a component that turns its label's text into capitals once, when it starts, and leaves
 * later texts alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "services/StringToUpperCase.h"
#include "support/FreshGame.h"

namespace {

class StringToUpperCaseTest : public testsupport::FreshGame {};

TEST_F(StringToUpperCaseTest, ALabelShowsCapitalsOnceItHasStarted) {
    const engine::ObjectTemplate button("PlayButton", [](engine::GameObject& root) {
        auto& label = root.AddComponent<ui::Label>();
        // The ß becomes SS, so the 11 characters grow to 12, and a conversion that swaps one
        // character for one cannot pass.
        label.text = "Play straße";
        root.AddComponent<Utils::StringToUpperCase>().text = &label;
    });
    auto& object = engine::GameObject::Instantiate(button);
    auto& label = *object.GetComponent<ui::Label>();
    EXPECT_EQ(label.text, "Play straße") << "not before it starts";
    StepFrames(1);
    EXPECT_EQ(label.text, "PLAY STRASSE");
    label.text = "later";
    StepFrames(3);
    EXPECT_EQ(label.text, "later") << "it acts once";
}

TEST_F(StringToUpperCaseTest, WithoutALabelItDoesNothing) {
    // The label pointer is never set; the test passes if the frames run through without a crash.
    engine::GameObject::Create("Lonely").AddComponent<Utils::StringToUpperCase>();
    StepFrames(2);
    SUCCEED();
}

}  // namespace
