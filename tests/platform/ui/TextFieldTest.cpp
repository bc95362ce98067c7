// A text field keeps what the keyboard types as characters, not bytes: a length limit and an
// erase never cut a letter in half, and malformed or control input never reaches the text.
// Typing goes to the frontmost field only.
#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace {

using ui::EventSystem;

class TextFieldTest : public uitest::UiTest {
protected:
    ui::TextField& Field(const std::string& name, engine::Vec2 at, std::size_t maxLength = 5) {
        auto& box = Box(name, at);
        box.AddComponent<ui::Label>();
        auto& field = box.AddComponent<ui::TextField>();
        field.maxLength = maxLength;
        return field;
    }
};

TEST_F(TextFieldTest, KeepsWholeCharactersUpToItsLength) {
    struct Case {
        const char* typed;
        const char* kept;
        int erased;  // Backspace presses after typing
    };
    const Case cases[] = {
        {"hello world", "hello", 0},
        {"äöüßé€", "äöüßé", 0},     // two- and three-byte letters count once
        {"漢字かな", "漢字か", 1},  // erasing takes a whole character
        {"a\xff"
         "b\xc3",
         "ab", 0},                  // malformed bytes are dropped
        {"\xed\xa0\x80x", "x", 0},  // so is an encoded surrogate
        {"a\tb\nc\x7f"
         "d\xc2\x85",
         "abcd", 0},    // and control characters, C1 too
        {"ab", "", 3},  // erasing an empty field does nothing
    };
    auto& field = Field("Field", {0, 0});
    auto* label = field.gameObject().GetComponent<ui::Label>();
    int changes = 0;
    field.onChanged.AddListener([&] { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field.SetText("");
        changes = 0;
        EventSystem::TextTyped(c.typed);
        for (int i = 0; i < c.erased; ++i) EventSystem::KeyDown(ui::Key::Backspace);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(label->text, c.kept) << "the label shows the text";
        EXPECT_GE(changes, 1);
    }
}

TEST_F(TextFieldTest, TypingGoesToTheFrontmostField) {
    auto& back = Field("Back", {-300, 0});
    auto& front = Field("Front", {300, 0});
    StepFrames(1);
    EventSystem::TextTyped("abc");
    EventSystem::KeyDown(ui::Key::Backspace);
    EXPECT_EQ(front.text(), "ab");
    EXPECT_EQ(back.text(), "");
    front.gameObject().SetActive(false);
    EventSystem::TextTyped("xyz");
    EXPECT_EQ(back.text(), "xyz") << "a hidden field takes nothing";
    EXPECT_EQ(front.text(), "ab");
}

}  // namespace
