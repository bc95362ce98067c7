// The name panel over the leaderboard: a typed name is checked by the board's rule and kept
// or refused with the reason in the player's language; Enter saves, Esc cancels, Backspace
// erases; a player without a keyboard gets names made of their language's words.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/PlayerName.h"
#include "platform/sdk/ScoreIdentity.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/FakeScoreService.h"
#include "support/FreshLaunch.h"

namespace {

using sdk::NamePanel;
using sdk::SharedLeaderboard;
using Kind = ui::EventSystem::InputEvent::Kind;

// Plays the name panel as a player would: helpers click buttons by name and queue text and keys,
// and a stepped frame handles what was queued. SetUp opens the leaderboard and its rename button,
// so a test starts with the panel already up. The tests then look at the field, the message key,
// the name in the preferences and the requests the fake service recorded. The leaderboard client,
// languages, preferences and input hook are process-wide state, so TearDown puts them back.
class NamePanelTest : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        // Type and Press only queue events; this hook handles them during a stepped frame. Without
        // it, queued keys would wait and the field would stay unchanged.
        engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
        // Comes before Configure, so the client starts from an empty profile and not from a name
        // an earlier test saved.
        prefs::Preferences::ResetToMemory();
        locale::Localization::LoadSheet("Localization");
        engine::SceneManager::Register("Screens", 0, [](engine::Scene&) {});
        engine::SceneManager::Open("Screens");
        service_ = std::make_shared<testsupport::FakeScoreService>();
        // The transport is handed over to the client, but it shares service_ with the test. That
        // is how a test can switch the service off or read its requests afterwards.
        SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service_));
        sdk::LeaderboardScreen::Open();
        Click(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kRenameButton);
        StepFrames(1);
    }
    void TearDown() override {
        SharedLeaderboard::Reset();
        ui::EventSystem::Reset();
        locale::Localization::Reset();
        prefs::Preferences::ResetToMemory();
        engine::World::SetInputPhase({});
        FreshLaunch::TearDown();
    }
    // Gives null when the active scene has no such object, which is how the tests tell that a
    // panel or the board has closed.
    static engine::GameObject* Find(const char* name) {
        return engine::SceneManager::GetActiveScene().FindObject(name);
    }
    // Returns void because the ASSERT macros need it. A failed one leaves this helper only, and
    // the calling test runs on.
    static void Click(const char* screen, const char* button) {
        ASSERT_NE(Find(screen), nullptr) << screen;
        ASSERT_TRUE(ui::EventSystem::Click(*Find(screen)->Find(button))) << button;
    }
    // Looked up anew at each call, since a test may close the panel and open another. Nothing is
    // checked for null, so call it only while the panel is up.
    static ui::TextField& Field() {
        return *Find(NamePanel::kObjectName)->Find("Field/Text")->GetComponent<ui::TextField>();
    }
    // Tests compare the label's sheet key and not its wording, so a reworded or translated text
    // does not break them.
    static const ui::Label& Message() {
        return *Find(NamePanel::kObjectName)->Find("Message")->GetComponent<ui::Label>();
    }
    // As the keyboard sends them: through the queue, in the frame's input phase.
    static void Type(const std::string& text) {
        ui::EventSystem::Queue({Kind::Text, 0, {}, ui::Key::Space, text});
        StepFrames(1);
    }
    // Down and up are queued together and handled in one frame, so no key is left held for the
    // next press.
    static void Press(ui::Key key) {
        ui::EventSystem::Queue({Kind::KeyDown, 0, {}, key});
        ui::EventSystem::Queue({Kind::KeyUp, 0, {}, key});
        StepFrames(1);
    }
    // Reads the preferences directly and not through SharedLeaderboard, which shows that the name
    // was really stored. Empty means none is stored.
    static std::string StoredName() {
        return prefs::Preferences::Store().GetString(sdk::ScoreIdentity::kNameKey, "");
    }

    std::shared_ptr<testsupport::FakeScoreService> service_;
};

TEST_F(NamePanelTest, OpensOverTheBoardWithTheNameAndTheRule) {
    ASSERT_NE(Find(NamePanel::kObjectName), nullptr);
    EXPECT_EQ(Field().text(), SharedLeaderboard::PlayerName());
    EXPECT_EQ(Message().textKey(), NamePanel::kRuleKey);
    // The label object carries its sheet key as its name, so kNameKey finds it. The player's name
    // is an argument of the text, not part of it.
    const auto* label = Find(sdk::LeaderboardScreen::kObjectName)
                            ->Find(sdk::LeaderboardScreen::kNameKey)
                            ->GetComponent<ui::Label>();
    EXPECT_EQ(label->textArgs(), std::vector<std::string>{SharedLeaderboard::PlayerName()});
}

// Each name typed into an emptied field and saved with Enter: kept, or refused with the
// sheet's reason while the panel stays and the stored name is unchanged.
TEST_F(NamePanelTest, ATypedNameIsKeptOrRefusedWithTheReason) {
    struct Case {
        const char* typed;
        const char* refusal;  // the sheet key said, none when the name is kept
    };
    // Length counts characters, not bytes: the Japanese name has 7 characters but 21 bytes in
    // UTF-8 and is kept, while the one with exactly 20 characters sits on the upper limit. The
    // rows refused for characters or spaces all have a permitted length, so length cannot be what
    // refuses them.
    const Case cases[] = {
        {"Zoë", nullptr},
        {"Brave Fox_2.0", nullptr},
        {"すばやいキツネ", nullptr},
        {"ثعلب سريع", nullptr},
        {"Twenty characters ok", nullptr},
        {"Al", "NamePanel.BadLength"},
        {"", "NamePanel.BadLength"},
        {"Bob'; DROP TABLE", "NamePanel.BadCharacters"},
        {"<b>me</b>", "NamePanel.BadCharacters"},
        {"a\u200bb\u200bc", "NamePanel.BadCharacters"},  // invisible
        {"abc\u202edef", "NamePanel.BadCharacters"},     // turns the text around
        {" Lead", "NamePanel.BadSpaces"},
        {"Two  spaces", "NamePanel.BadSpaces"},
        {"Trail ", "NamePanel.BadSpaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A kept name closed the panel in the round before, so it is opened again; after a refusal
        // the same panel goes on.
        if (!Find(NamePanel::kObjectName)) {
            Click(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kRenameButton);
            StepFrames(1);
        }
        // Removes the current name a new panel opens with, or the refused text and the x typed
        // after it.
        Field().SetText("");
        // Taken in each round because kept rows change it: by the row with Al it is already the
        // twenty-character name.
        const std::string before = StoredName();
        Type(c.typed);
        Press(ui::Key::Enter);
        if (c.refusal) {
            // Has to be an ASSERT: Message() below dereferences the panel without a check.
            ASSERT_NE(Find(NamePanel::kObjectName), nullptr) << "a refused name keeps the panel";
            EXPECT_EQ(Message().textKey(), c.refusal);
            EXPECT_EQ(StoredName(), before);
            Type("x");
            EXPECT_EQ(Message().textKey(), NamePanel::kRuleKey) << "an edit shows the rule again";
        } else {
            EXPECT_EQ(Find(NamePanel::kObjectName), nullptr) << "a kept name closes the panel";
            EXPECT_EQ(StoredName(), c.typed);
            EXPECT_EQ(SharedLeaderboard::PlayerName(), c.typed);
        }
    }
}

TEST_F(NamePanelTest, TheKeyboardTypesErasesSavesAndCancels) {
    const std::string before = SharedLeaderboard::PlayerName();
    Field().SetText("");
    Type("Sly ");
    Type("Owl\x07");  // a control character is dropped
    EXPECT_EQ(Field().text(), "Sly Owl");
    // Two erasures turn Sly Owl into Sly O, and tter makes it Sly Otter.
    Press(ui::Key::Backspace);
    Press(ui::Key::Backspace);
    Type("tter");
    EXPECT_EQ(Field().text(), "Sly Otter");
    // Sly Otter has 9 characters, so of the 20 typed here 11 fit and the rest are cut. The text is
    // shortened, not refused as a whole.
    Type("xxxxxxxxxxxxxxxxxxxx");
    EXPECT_EQ(Field().text(), "Sly Otterxxxxxxxxxxx") << "no more than a name may hold";

    Press(ui::Key::Escape);  // the panel goes, the board stays, nothing changes
    EXPECT_EQ(Find(NamePanel::kObjectName), nullptr);
    ASSERT_NE(Find(sdk::LeaderboardScreen::kObjectName), nullptr);
    EXPECT_EQ(SharedLeaderboard::PlayerName(), before);

    Click(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kRenameButton);
    StepFrames(1);
    Field().SetText("");
    Type("Calm Panda");
    Press(ui::Key::Enter);
    EXPECT_EQ(SharedLeaderboard::PlayerName(), "Calm Panda");
    // Requests go out and answers come in only while the client is pumped, so it gets a few frames
    // with advancing time.
    for (int i = 0; i < 5; ++i) {
        SharedLeaderboard::Pump(0.1 * i);
        StepFrames(1);
    }
    // The very first request already carries the new name: the player is registered under it and
    // no earlier registration went out with the old one.
    EXPECT_EQ(service_->sent.front().path, "/v1/players");
    EXPECT_NE(service_->sent.front().body.find("Calm Panda"), std::string::npos);

    Press(ui::Key::Escape);  // with no panel, Esc closes the board
    EXPECT_EQ(Find(sdk::LeaderboardScreen::kObjectName), nullptr);
}

TEST_F(NamePanelTest, ThePanelsButtonsSuggestCancelAndSave) {
    const std::string before = SharedLeaderboard::PlayerName();
    // Suggest fills the field only. The player's name stays as it was until Save, which the Cancel
    // below proves.
    Click(NamePanel::kObjectName, "Suggest");
    const std::string suggested = Field().text();
    EXPECT_NE(suggested, before);
    Click(NamePanel::kObjectName, "Cancel");
    // The panel is looked for after a frame has run, so closing need not take effect within the
    // click itself.
    StepFrames(1);
    EXPECT_EQ(Find(NamePanel::kObjectName), nullptr);
    EXPECT_EQ(SharedLeaderboard::PlayerName(), before);

    Click(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kRenameButton);
    StepFrames(1);
    Click(NamePanel::kObjectName, "Suggest");
    const std::string chosen = Field().text();
    Click(NamePanel::kObjectName, "Save");
    StepFrames(1);
    EXPECT_EQ(Find(NamePanel::kObjectName), nullptr);
    EXPECT_EQ(SharedLeaderboard::PlayerName(), chosen);
}

// Without a keyboard the suggestions are the way to a name: in every language they are
// good names of that language's words, and pressing again gives another.
TEST_F(NamePanelTest, EveryLanguageSuggestsGoodNamesOfItsOwnWords) {
    for (const std::string& language : locale::Localization::Languages()) {
        SCOPED_TRACE(language);
        // The panel stays open across the change of language, so its next suggestion must already
        // come from the new language's words.
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
        const auto names = NamePanel::Suggestions();
        // A set counts repeated names once, so the size is that of the really different ones.
        const std::set<std::string> different(names.begin(), names.end());
        EXPECT_GE(different.size(), 36u) << "enough that two players rarely meet";
        // Suggestions face the same rule as typed names; an empty problem means the name is good.
        for (const auto& name : names)
            EXPECT_EQ(sdk::PlayerName::Problem(name), "") << "\"" << name << "\"";
        // An English name turning up in another language would mean that its own words were not
        // used.
        EXPECT_EQ(different.count("Quick Fox"), language == "English" ? 1u : 0u);
        std::string shown = Field().text();
        for (int i = 0; i < 5; ++i) {
            Click(NamePanel::kObjectName, "Suggest");
            // Compared with the name shown just before only: a name may return later, but a press
            // must visibly change the field.
            EXPECT_NE(Field().text(), shown);
            EXPECT_TRUE(different.contains(Field().text()));
            shown = Field().text();
        }
    }
}

// Offline, the new name is kept at once and the board says it goes out later with the games.
TEST_F(NamePanelTest, OfflineTheNameIsKeptAndTheBoardSaysItIsSentLater) {
    service_->reachable = false;
    // These pumps let the client meet the dead service before the name is chosen.
    for (int i = 0; i < 3; ++i) {
        SharedLeaderboard::Pump(0.1 * i);
        StepFrames(1);
    }
    Field().SetText("Quiet Wolf");
    Press(ui::Key::Enter);
    // Counts on from 3 so that the client's time continues at 0.3 and does not jump back.
    for (int i = 3; i < 6; ++i) {
        SharedLeaderboard::Pump(0.1 * i);
        StepFrames(1);
    }
    // An object that does not exist counts as not shown, as does one hidden through its parent.
    const auto shown = [](const char* name) {
        auto* object = Find(sdk::LeaderboardScreen::kObjectName)->Find(name);
        return object && object->activeInHierarchy();
    };
    // The message about the waiting name takes the place of the plain offline one; they are not
    // shown together.
    EXPECT_TRUE(shown(sdk::LeaderboardScreen::kOfflineNameKey));
    EXPECT_FALSE(shown(sdk::LeaderboardScreen::kOfflineKey));
    EXPECT_EQ(SharedLeaderboard::PlayerName(), "Quiet Wolf");
    EXPECT_TRUE(SharedLeaderboard::NameWaits());
}

}  // namespace
