// The one-line hint of the rule: under the tasks of a profile's first level game, gone after a
// few seconds, and never again once seen, also after a restart (it is kept with the profile).
#include "StreetSceneFixture.h"
#include "core/Introductions.h"
#include "platform/ui/RectTransform.h"

class RuleHintTest : public StreetSceneTest {
protected:
    // A game after another one: the street is loaded anew and its loading screen goes.
    void StartNext(::GameType type, int level) {
        StartGame(type, 0, level);
        StepSeconds(1);
    }
    static float BoxHeight() {
        return Object("TaskBar").GetComponent<ui::RectTransform>()->sizeDelta.y;
    }
};

TEST_F(RuleHintTest, TheFirstLevelGameShowsTheRuleOnceAndTheBoxShrinksWhenItGoes) {
    // A record game asks for no task and leaves the hint for the first level game.
    StartGame(::GameType::Record, 0, 0);
    EXPECT_FALSE(Shown("TaskBar/RuleHint"));
    EXPECT_FALSE(Introductions::Seen(Introductions::Topic::RuleHint));

    StartNext(::GameType::Levels, 0);
    ASSERT_TRUE(Shown("TaskBar/RuleHint"));
    EXPECT_EQ(Text("TaskBar/RuleHint"), "Hold to fart while a car drives past");
    EXPECT_TRUE(Introductions::Seen(Introductions::Topic::RuleHint));
    const float withHint = BoxHeight();
    StepSeconds(GameController::kRuleHintSeconds + 0.5f);
    EXPECT_FALSE(Shown("TaskBar/RuleHint"));
    EXPECT_LT(BoxHeight(), withHint - 60) << "the box closes up under the last task";
    EXPECT_TRUE(Shown("TaskBar/Row0"));

    StartNext(::GameType::Levels, 1);
    EXPECT_TRUE(Shown("TaskBar/Row0"));
    EXPECT_FALSE(Shown("TaskBar/RuleHint"));
    EXPECT_FALSE(Introductions::Seen(Introductions::Topic::LevelPage)) << "its own flag";
}

TEST_F(RuleHintTest, ASeenHintStaysSeenWhateverElseIsMarked) {
    Introductions::MarkSeen(Introductions::Topic::LevelPage);
    EXPECT_FALSE(Introductions::Seen(Introductions::Topic::RuleHint));
    Introductions::MarkSeen(Introductions::Topic::RuleHint);
    Introductions::MarkSeen(Introductions::Topic::RuleHint);
    EXPECT_TRUE(Introductions::Seen(Introductions::Topic::RuleHint));
    EXPECT_TRUE(Introductions::Seen(Introductions::Topic::LevelPage));
    // A value that is no number of flags (hand-edited) is read as nothing seen yet.
    prefs::Preferences::Store().SetString(Introductions::kPreferencesKey, "seen");
    EXPECT_FALSE(Introductions::Seen(Introductions::Topic::RuleHint));
    StartGame(::GameType::Levels, 0, 0);
    EXPECT_TRUE(Shown("TaskBar/RuleHint"));
    EXPECT_TRUE(Introductions::Seen(Introductions::Topic::RuleHint));
}
