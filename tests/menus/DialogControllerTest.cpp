// The shared dialog: which buttons each type shows, one answer per question, a second
// question while one is open is dropped.
#include "MenusFixture.h"
#include "core/ArgumentOutOfRange.h"
#include "menus/DialogController.h"

namespace {

// Builds a dialog by hand from bare game objects, with the same parts wired to the controller that
// Show and Finish work on.
class DialogControllerTest : public MenusTest {
protected:
    // The base SetUp runs first because it resets the state that the new objects are then built
    // on.
    void SetUp() override {
        MenusTest::SetUp();
        engine::GameObject& root = engine::GameObject::Create("Dialog");
        dialog = &root.AddComponent<DialogController>();
        dialog->yes = Button("Yes", root, "YES");
        dialog->no = Button("No", root, "NO");
        dialog->ok = Button("Ok", root, "OK");
        dialog->message = &engine::GameObject::Create("Message", &root).AddComponent<ui::Label>();
        // The dialog starts closed, so a test that finds it active knows that Show opened it.
        root.SetActive(false);
    }

    // Puts the text on a child object, not on the button itself, which is why Caption searches the
    // children for the label.
    static engine::GameObject* Button(const char* name, engine::GameObject& parent,
                                      const char* text) {
        engine::GameObject& button = engine::GameObject::Create(name, &parent);
        engine::GameObject::Create("Label", &button).AddComponent<ui::Label>().text = text;
        return &button;
    }
    static std::string Caption(const engine::Ref<engine::GameObject>& button) {
        return button->GetComponentInChildren<ui::Label>(true)->text;
    }
    bool Showing(const engine::Ref<engine::GameObject>& button) const {
        return button->activeSelf();
    }

    DialogController* dialog = nullptr;
};

// The answer passed to the action is ignored here; only the number of calls counts.
TEST_F(DialogControllerTest, AnOkNoticeShowsOneButtonAndItsActionRunsOnce) {
    int runs = 0;
    dialog->Show("Locked", DialogType::Ok, [&runs](bool) { ++runs; });
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(Showing(dialog->ok));
    EXPECT_FALSE(Showing(dialog->yes));
    EXPECT_FALSE(Showing(dialog->no));
    EXPECT_EQ(dialog->message->text, "Locked");
    dialog->Finish(true);
    // The first Finish has already used up the action, so the counter must stay at 1.
    dialog->Finish(true);  // a second press of a closing dialog
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_EQ(runs, 1);
}

// Both answers go into one list, so the final comparison checks their order as well as their
// values: false from the first question, true from the second.
TEST_F(DialogControllerTest, AQuestionAnswersYesOrNoWithTheButtonsTextsItWasGiven) {
    std::vector<bool> answers;
    const auto record = [&answers](bool yes) { answers.push_back(yes); };
    dialog->Show("Spend 500?", DialogType::YesNo, record, "BUY", "KEEP");
    EXPECT_TRUE(Showing(dialog->yes));
    EXPECT_TRUE(Showing(dialog->no));
    EXPECT_FALSE(Showing(dialog->ok));
    EXPECT_EQ(Caption(dialog->yes), "BUY");
    EXPECT_EQ(Caption(dialog->no), "KEEP");
    // The dialog has to be closed before the next Show, which would otherwise be dropped as a
    // second question.
    dialog->Finish(false);
    dialog->Show("Sure?", DialogType::YesNo, record);  // the texts stay as they were set
    EXPECT_EQ(Caption(dialog->yes), "BUY");
    dialog->Finish(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// Separate counters tell whose action ran. The dropped question must leave the message and buttons
// of the first in place, and its own action must not run later when the first is answered.
TEST_F(DialogControllerTest, ASecondQuestionWhileOpenIsDroppedAndFinishBeforeShowDoesNothing) {
    int first = 0, second = 0;
    // No question has been asked yet, so there is no action to run and the dialog stays hidden.
    dialog->Finish(true);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    dialog->Show("First", DialogType::YesNo, [&first](bool) { ++first; });
    dialog->Show("Second", DialogType::Ok, [&second](bool) { ++second; });
    EXPECT_EQ(dialog->message->text, "First");
    EXPECT_TRUE(Showing(dialog->yes));
    dialog->Finish(true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The value 7 is cast in because no named type would reach the error path.
TEST_F(DialogControllerTest, ATypeOutsideTheTwoIsAnArgumentError) {
    EXPECT_THROW(dialog->Show("?", static_cast<DialogType>(7)), ArgumentOutOfRange);
}

}  // namespace
