// The level selection as a player meets it: the chapter pages with their locks and stars,
// the two level panels and the ways out, on the real content and layout.
#include <algorithm>
#include <string>

#include "ChooseScreenFixture.h"
#include "core/Profile.h"
#include "core/profile/ProfileJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ChooseLevelsScene.h"

namespace {
// Pages count from one and cards from zero, as the scene's object names do: CardPath(3, 0) gives
// "Chapters/Chapter3/Cards/Card0", the card whose panel reads "LEVEL 3-1". Calls such as Win and
// IsLevelUnlocked count chapters from zero too, so page 3 is chapter 2 there.
std::string CardPath(int page, int level) {
    return "Chapters/Chapter" + std::to_string(page) + "/Cards/Card" + std::to_string(level);
}
}  // namespace

// The helpers look at the scene through object paths and press its buttons. Progress a test needs
// goes into the profile before Open; Open then clears the recorded events and sounds, so
// EventNames, LastEvent and Sounds report just what happened after the scene came up.
class ChooseLevelsSceneTest : public ChooseScreenTest {
protected:
    // Both halves have to hold, so a card that shows Active and Locked together, or neither,
    // counts as not open.
    static bool CardOpen(int page, int level) {
        return Shown(CardPath(page, level) + "/Active") &&
               !Shown(CardPath(page, level) + "/Locked");
    }
    // The number of stars the card's rate section shows, or -1 for none or several.
    static int CardStars(int page, int level) {
        // The -1 also means "nothing found yet". With Stars2 alone shown the result is 2; with
        // Stars0 and Stars2 both shown, the second one found returns -1. Zero stars has an object
        // of its own, Stars0, so an open card without a rating gives 0 and not -1.
        int shown = -1;
        for (int k = 0; k < 4; ++k) {
            if (!Shown(CardPath(page, level) + "/Active/Rate/Stars" + std::to_string(k))) continue;
            if (shown >= 0) return -1;
            shown = k;
        }
        return shown;
    }
    // A failed assertion leaves this helper but not the calling test, which goes on to its own
    // checks. The message counts the level from one to match the panels: PressCard(1, 5) reports
    // "card 1-6".
    void PressCard(int page, int level) {
        ASSERT_TRUE(Click(CardPath(page, level))) << "card " << page << "-" << level + 1;
        Step();
    }
    // The body rests at x 0; negative values are to the left of that place and positive ones to
    // the right.
    static float BodyX(const std::string& panel) {
        return Object(panel + "/Body").transform.localPosition.x;
    }
    std::vector<std::string> Sounds() const {
        return Audio().Names(audio::AudioEvent::Kind::UiSound);
    }
};

TEST_F(ChooseLevelsSceneTest, AFreshProfileShowsPageOneWithOnlyTheFirstLevelOpenAndNoStars) {
    Open("ChooseLevelsScene");
    EXPECT_TRUE(Shown("Chapters/Chapter1"));
    for (int page = 2; page <= 5; ++page)
        EXPECT_FALSE(Shown("Chapters/Chapter" + std::to_string(page)));
    EXPECT_TRUE(CardOpen(1, 0));
    EXPECT_EQ(CardStars(1, 0), 0);
    // Starts at 1 because level 0 is the open one checked above.
    for (int level = 1; level < 8; ++level) EXPECT_FALSE(CardOpen(1, level)) << level;
    EXPECT_EQ(Text("Coins/Text"), "0");
    // The number on a card counts from one, so Card4 reads "5".
    EXPECT_EQ(Text(CardPath(1, 4) + "/Active/Number"), "5");
    EXPECT_EQ(Audio().currentMusic(), "menu_loop");
    EXPECT_EQ(GameManager::Chapter(), GameManager::chapters[0]);
    // The hero card shows the selected character in its selected outfit.
    EXPECT_EQ(Get<ui::Image>("Hero/HeroCard/Picture").sprite,
              GameManager::characters[0]->outfits[0]->heroCard);
}

TEST_F(ChooseLevelsSceneTest, StarsFollowTheStoredRatingAndAWonChapterOpensTheNextPage) {
    Profile::CheckData();
    GameManager::GetChapters();
    // The ratings run 1, 2, 3, 1, 2, 3, 1, 2, so neighbouring cards differ and a card showing its
    // neighbour's rating fails the check below. "1 - 1" is page 1 written as a chapter index.
    for (int level = 0; level < 8; ++level) Win(1 - 1, level, level % 3 + 1);  // all of page 1
    // Index 1 is page 2. Its eight wins are what open page 3.
    for (int level = 0; level < 8; ++level) Win(1, level, 3);                  // and of page 2
    Open("ChooseLevelsScene");
    for (int level = 0; level < 8; ++level) EXPECT_EQ(CardStars(1, level), level % 3 + 1) << level;

    ASSERT_TRUE(Click("ChapterTabs/Tab3"));
    Step();
    EXPECT_EQ(GameManager::GetChapterPage(), 3);
    EXPECT_TRUE(Shown("Chapters/Chapter3"));
    EXPECT_FALSE(Shown("Chapters/Chapter1"));
    EXPECT_TRUE(CardOpen(3, 0));
    EXPECT_EQ(CardStars(3, 0), 0);
    // The second card stays closed because the first level of this page has not been won.
    EXPECT_FALSE(CardOpen(3, 1));
    PressCard(3, 0);
    EXPECT_TRUE(Shown("NewLevelPanel"));
    EXPECT_FALSE(Shown("CompleteLevelPanel"));
    EXPECT_EQ(Text("NewLevelPanel/Body/Level"), "LEVEL 3-1");
    // The whole list is compared, so this also shows that changing the tab reported no event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"LevelsOpenNewLevelDialog"}));

    // The page stays chosen for the next visit.
    Open("ChooseLevelsScene");
    EXPECT_TRUE(Shown("Chapters/Chapter3"));
}

TEST_F(ChooseLevelsSceneTest, AStoredPageOutsideOneToFiveShowsAndStoresPageOne) {
    // The pages run from 1 to 5. The stored value is checked as well as the page on show, so the 7
    // must not survive for a later visit.
    GameManager::SetChapterPage(7);
    Open("ChooseLevelsScene");
    EXPECT_TRUE(Shown("Chapters/Chapter1"));
    EXPECT_EQ(GameManager::GetChapterPage(), 1);
}

TEST_F(ChooseLevelsSceneTest, AProfileWithFourChaptersGetsTheFifthAndFindsItOpen) {
    GameManager::GetChapters();
    for (int chapter = 0; chapter < 4; ++chapter) {
        for (int level = 0; level < 8; ++level) {
            // Leaves 31 of the 32 levels won, with chapter index 3, level index 7 as the furthest
            // open one.
            if (chapter == 3 && level == 7) break;  // the furthest level: open, not won
            Win(chapter, level, 2);
        }
    }
    // This is a copy; the shortened list reaches the profile through SetChapters.
    auto chapters = Profile::Chapters();
    chapters.pop_back();  // a profile from before the fifth chapter
    Profile::SetChapters(chapters);
    // Progress still ends in the fourth chapter at this point, so the open fifth chapter found
    // below has to come from opening the scene.
    ASSERT_EQ(GameManager::UnlockedChapterIndex(), 3);
    ASSERT_EQ(GameManager::UnlockedLevelIndex(), 7);

    Open("ChooseLevelsScene");
    ASSERT_EQ(Profile::Chapters().size(), 5u);
    EXPECT_TRUE(GameManager::GetUnLockedChapter(4));
    EXPECT_TRUE(GameManager::IsLevelUnlocked(4, 0));
    EXPECT_EQ(GameManager::GetLevelRating(4, 0), 0);
    // The selection has moved on with the progress, from the fourth chapter's last level to the
    // first level of the fifth.
    EXPECT_EQ(GameManager::SelectedChapter(), 4);
    EXPECT_EQ(GameManager::SelectedLevel(), 0);
    EXPECT_EQ(GameManager::Chapter(), GameManager::chapters[4]);
}

// Unlike the test above, this one shortens the stored text and launches again, so the four
// chapters come in through the reading of the profile. In the first case the fourth chapter's last
// level is open but not won, and that is enough to open the fifth.
TEST_F(ChooseLevelsSceneTest, AStoredProfileOfFourChaptersOpensTheFifthOnlyAfterAFinishedFourth) {
    const struct {
        const char* what;
        int furthestLevel;  // the furthest open level of the fourth chapter
        bool fifthOpen;
    } cases[] = {
        {"the fourth chapter played to its last level", 7, true},
        {"the fourth chapter half played", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case its own store, so the wins of the first case do not count in the second.
        prefs::Preferences::ResetToMemory();
        Launch();
        GameManager::GetChapters();
        // In the fourth chapter the levels below furthestLevel are won: 7 wins levels 0 to 6 and
        // leaves 7 open, 3 wins levels 0 to 2 and leaves 3 open.
        for (int chapter = 0; chapter < 4; ++chapter)
            for (int level = 0; level < (chapter == 3 ? c.furthestLevel : 8); ++level)
                Win(chapter, level, 2);
        // Stored as a game from before the fifth chapter left it.
        auto& store = prefs::Preferences::Store();
        auto main =
            profile::ProfileJson::Read<Profile::MainData>(store.GetString(Profile::MainDataKey, ""))
                .record;
        // Drops the fifth chapter from the record and keeps the progress of the first four.
        main.chapters.resize(4);
        store.SetString(Profile::MainDataKey, profile::ProfileJson::Write(main));

        // The next launch reads it.
        Launch();
        // Puts the fifth chapter's page on show, so that CardOpen and CardStars below look at
        // visible cards.
        GameManager::SetChapterPage(5);
        Open("ChooseLevelsScene");
        ASSERT_EQ(Profile::Chapters().size(), 5u);
        EXPECT_EQ(GameManager::GetUnLockedChapter(4), c.fifthOpen);
        EXPECT_EQ(GameManager::IsLevelUnlocked(4, 0), c.fifthOpen);
        EXPECT_EQ(CardOpen(5, 0), c.fifthOpen);
        if (c.fifthOpen) {
            EXPECT_EQ(CardStars(5, 0), 0) << "an open level shows no stars yet";
        }
        EXPECT_FALSE(GameManager::IsLevelUnlocked(4, 1));
        // The last level won is one below the furthest: 6 in the first case and 2 in the second,
        // both booked with rating 2.
        EXPECT_EQ(GameManager::GetLevelRating(3, c.furthestLevel - 1), 2) << "progress is kept";
        EXPECT_TRUE(GameManager::IsLevelUnlocked(3, c.furthestLevel));
    }
}

TEST_F(ChooseLevelsSceneTest, TheNewLevelPanelSaysInWordsWhatTheLevelAsksAndSlidesInFromTheLeft) {
    Open("ChooseLevelsScene");
    engine::Time::timeScale = 0;  // the panels slide on real time
    PressCard(1, 0);
    // Points, row count and icons are compared with the loaded content, while the wording "Catch 1
    // taxi" is fixed here.
    const auto& level = *Content::Get().chapters[0]->levels[0];
    EXPECT_EQ(Text("NewLevelPanel/Body/Level"), "LEVEL 1-1");
    EXPECT_TRUE(Shown("NewLevelPanel/Body/Tasks/Points"));
    EXPECT_EQ(Text("NewLevelPanel/Body/Tasks/Points/Objective"),
              "Score " + std::to_string(level.points) + " points");
    EXPECT_NE(Get<ui::Image>("NewLevelPanel/Body/Tasks/Points/Icon").sprite, nullptr);
    EXPECT_EQ(Text("NewLevelPanel/Body/Tasks/Row0/Objective"), "Catch 1 taxi");
    // The panel has four rows, and those beyond the level's tasks must be hidden. The loop skips
    // them before it would index past the end of the tasks.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string row = "NewLevelPanel/Body/Tasks/Row" + std::to_string(i);
        ASSERT_EQ(Shown(row), i < level.tasks.size()) << row;
        if (i >= level.tasks.size()) continue;
        EXPECT_EQ(Get<ui::Image>(row + "/Icon").sprite, level.tasks[i]->sprite);
    }
    // The list is as tall as its two rows: the points target above the taxi.
    EXPECT_GT(Object("NewLevelPanel/Body/Tasks/Points").transform.localPosition.y,
              Object("NewLevelPanel/Body/Tasks/Row0").transform.localPosition.y + 80);
    // Two samples of one slide: after 0.3 seconds the body is still more than 50 to the left, and
    // after 0.9 seconds it is within 1 of its resting place.
    StepSeconds(0.3);
    EXPECT_LT(BodyX("NewLevelPanel"), -50);
    StepSeconds(0.6);
    EXPECT_NEAR(BodyX("NewLevelPanel"), 0, 1);

    ASSERT_TRUE(Click("NewLevelPanel/Body/Close"));
    // Half a second into closing, the panel is on its way out but still shown; it must be hidden
    // by 1.1 seconds.
    StepSeconds(0.5);
    EXPECT_GT(BodyX("NewLevelPanel"), 50);  // out to the right
    EXPECT_TRUE(Shown("NewLevelPanel"));
    StepSeconds(0.6);
    EXPECT_FALSE(Shown("NewLevelPanel"));
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"LevelsOpenNewLevelDialog", "LevelsCloseNewLevelDialog"}));
}

TEST_F(ChooseLevelsSceneTest, TheCompletedPanelShowsTheBestScoreMarksAndStarsInTheirOrder) {
    GameManager::GetChapters();
    Win(0, 0, 2, 640);
    const auto& level = *Content::Get().chapters[0]->levels[0];
    // The lines below index the first task.
    ASSERT_FALSE(level.tasks.empty());
    // The tasks are changed in a local list and stored again before the scene opens, since the
    // panel shows what the profile holds.
    auto tasks = GameManager::GetLevelTasks(0, 0);
    tasks[0].collected = level.tasks[0]->objective;  // the first task done
    GameManager::SetLevelTasks(0, 0, tasks);
    Open("ChooseLevelsScene");
    EXPECT_EQ(CardStars(1, 0), 2);
    PressCard(1, 0);
    // Pressing a won card puts its stored score here.
    EXPECT_EQ(GameManager::PreviousScore, 640);
    EXPECT_TRUE(Shown("CompleteLevelPanel"));
    EXPECT_FALSE(Shown("NewLevelPanel"));
    EXPECT_EQ(Text("CompleteLevelPanel/Body/Tasks/Points/Objective"),
              "Score " + std::to_string(level.points) + " points");
    EXPECT_EQ(Text("CompleteLevelPanel/Body/Tasks/Points/Collected"),
              "640/" + std::to_string(level.points));
    // These are single stars, unlike the cards' Stars0 to Stars3, which stand for whole ratings.
    // Rating 2 shows Star0 and Star1 and leaves Star2 hidden.
    EXPECT_TRUE(Shown("CompleteLevelPanel/Body/Stars/Star1"));
    EXPECT_TRUE(Shown("CompleteLevelPanel/Body/Stars/Star0"));
    EXPECT_FALSE(Shown("CompleteLevelPanel/Body/Stars/Star2"));
    const std::string row0 = "CompleteLevelPanel/Body/Tasks/Row0";
    EXPECT_EQ(Text(row0 + "/Objective"), "Catch 1 taxi");
    EXPECT_EQ(Text(row0 + "/Collected"), std::to_string(level.tasks[0]->objective) + "/" +
                                             std::to_string(level.tasks[0]->objective));
    EXPECT_TRUE(Shown(row0 + "/Done"));
    EXPECT_FALSE(Shown(row0 + "/NotDone"));
    if (level.tasks.size() > 1) {
        const std::string row1 = "CompleteLevelPanel/Body/Tasks/Row1";
        // Nothing was collected for this task, so it reads zero and carries the other mark.
        EXPECT_EQ(Text(row1 + "/Collected"), "0/" + std::to_string(level.tasks[1]->objective));
        EXPECT_FALSE(Shown(row1 + "/Done"));
        EXPECT_TRUE(Shown(row1 + "/NotDone"));
    }
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"LevelsOpenCompletedLevelDialog"}));
    StepSeconds(0.3);
    EXPECT_GT(BodyX("CompleteLevelPanel"), 50);  // from the right, opposite to the new level's
    StepSeconds(0.6);
    ASSERT_TRUE(Click("CompleteLevelPanel/Body/Close"));
    StepSeconds(0.5);
    EXPECT_LT(BodyX("CompleteLevelPanel"), -50);
}

TEST_F(ChooseLevelsSceneTest, PlayGoesThroughTheLoadingSceneOnceAndReportsTheLevel) {
    GameManager::GetChapters();
    Win(0, 0, 3);
    Open("ChooseLevelsScene");
    // The win on level 0 opened this card, which is not won itself and so brings up the new level
    // panel.
    PressCard(1, 1);
    StepSeconds(1);
    // Two presses in one frame: the first disables the button.
    ASSERT_TRUE(Click("NewLevelPanel/Body/Play"));
    // The press is expected to find the button again, so the proof that it starts nothing more is
    // the single event counted at the end.
    ASSERT_TRUE(Click("NewLevelPanel/Body/Play"));
    Step();
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    // The loading scene comes up first; the game scene is stored as the one to load next.
    EXPECT_EQ(GameManager::SceneLoad(), "RecordGameScene");
    EXPECT_EQ(GameManager::GameType(), ::GameType::Levels);
    EXPECT_EQ(GameManager::SelectedChapter(), 0);
    EXPECT_EQ(GameManager::SelectedLevel(), 1);
    const auto* event = LastEvent("LevelsPlayNewLevelDialog");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->parameters.size(), 2u);
    EXPECT_EQ(event->parameters[0].name, "Chapter");
    // The event counts from zero, so the level shown as 1-2 is reported as chapter 0, level 1.
    EXPECT_EQ(event->parameters[0].Number(), 0);
    EXPECT_EQ(event->parameters[1].name, "Level");
    EXPECT_EQ(event->parameters[1].Number(), 1);
    const auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "LevelsPlayNewLevelDialog"), 1);
}

TEST_F(ChooseLevelsSceneTest, EveryScreenThatOpensTheStoreShowsItsVideosLeft) {
    const struct {
        const char* scene;
        const char* storeButton;
    } screens[] = {
        {"MainMenuScene", scenes::MenuLayout::MainMenu::kStoreButton},
        {"ChooseLevelsScene", "Coins"},
        {"ChooseCharacterScene", "Coins"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.scene);
        // The screens are visited with one profile, so the unchanged count of 5 also shows that
        // opening the store uses up no video.
        Open(screen.scene);
        if (Shown(scenes::MenuLayout::MainMenu::kDailyPanel)) CloseDailyRewards();
        ASSERT_TRUE(Click(screen.storeButton));
        Step();
        ASSERT_TRUE(Shown("GameStore"));
        EXPECT_EQ(Text("GameStore/Body/RewardVideo/LimitText"), "Watch a video: 5 left");
    }
}

TEST_F(ChooseLevelsSceneTest, ALockedCardOnlyClicksAndSelectsItsLevel) {
    Open("ChooseLevelsScene");
    PressCard(1, 5);
    EXPECT_FALSE(Shown("NewLevelPanel"));
    EXPECT_FALSE(Shown("CompleteLevelPanel"));
    // A locked card still changes the selection, so the selected level may be one that cannot be
    // played. The next test covers what Play does then.
    EXPECT_EQ(GameManager::SelectedLevel(), 5);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click1"}));
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ChooseLevelsSceneTest, PlayOnTheCharacterScreenStartsOnlyAnOpenLevel) {
    GameManager::GetChapters();
    Win(0, 0, 3);  // the furthest open level is 1-2
    const struct {
        // In the first three cases the selection is not a playable level and Play falls back to
        // the furthest open one, 1-2. The last case picks the open level 1-1, which must be kept
        // although it is not the furthest.
        const char* what;
        int page, card;  // the card pressed; page 0: the tutorial was the last game
        const char* hero;
        int chapter, level;  // the level Play starts
    } cases[] = {
        {"a locked card of another chapter pressed", 4, 7, "Hero/HeroCard", 0, 1},
        {"a locked card of this chapter pressed", 1, 5, "Hero/HeroCard", 0, 1},
        {"the tutorial played last", 0, 0, "Hero/HeroCard", 0, 1},
        {"an open level chosen", 1, 0, "CompleteLevelPanel/Body/Hero", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.page == 0) {  // as the main menu's tutorial button selects it
            GameManager::SetSelectedChapter(0);
            // Level 8 lies past the cards 0 to 7, so no card stands for it.
            GameManager::SetSelectedLevel(8);
        }
        // Page 0 is just this table's mark for the tutorial, so that case opens page 1.
        GameManager::SetChapterPage(std::max(c.page, 1));
        Open("ChooseLevelsScene");
        if (c.page > 0) PressCard(c.page, c.card);
        // Gives a panel time to finish sliding in; the last case presses a button on it.
        StepSeconds(1);
        ASSERT_TRUE(Click(c.hero));
        Step(2);
        ASSERT_EQ(ActiveScene(), "ChooseCharacterScene");
        ASSERT_TRUE(Click("ChoosePanel/Play"));
        Step();
        EXPECT_EQ(ActiveScene(), "LoadingScene");
        EXPECT_EQ(GameManager::SelectedChapter(), c.chapter);
        EXPECT_EQ(GameManager::SelectedLevel(), c.level);
        EXPECT_EQ(GameManager::Chapter(),
                  GameManager::chapters[static_cast<std::size_t>(c.chapter)]);
    }
}

TEST_F(ChooseLevelsSceneTest, TheWaysOutLoadTheirScenesWithTheirEventsAndFlags) {
    struct Case {
        const char* button;
        const char* scene;
        const char* event;
        bool customise;
    };
    const Case cases[] = {
        {"BackButton", "MainMenuScene", "LevelsBack", false},
        {"Hero/HeroCard", "ChooseCharacterScene", "LevelsChangeHero", false},
        {"Hero/ChangeHero", "ChooseCharacterScene", "LevelsChangeHero", false},
        {"Hero/Customise", "ChooseCharacterScene", "LevelsCustomize", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts from the opposite value, so a button that left the flag alone would fail the
        // check below.
        GameManager::isCustomiseScreen = !c.customise;
        Open("ChooseLevelsScene");
        ASSERT_TRUE(Click(c.button));
        Step();
        EXPECT_EQ(ActiveScene(), c.scene);
        ASSERT_FALSE(EventNames().empty());
        // The first event has to be the button's own; the scene that follows may report more.
        EXPECT_EQ(EventNames().front(), c.event);
        EXPECT_EQ(GameManager::isCustomiseScreen, c.customise);
    }
}

TEST_F(ChooseLevelsSceneTest, TheHeroButtonsOfThePanelsKeepTheChosenLevel) {
    GameManager::GetChapters();
    // With levels 0 and 1 won, level 2 is the furthest open one, and card 0 opens the completed
    // panel rather than the new level's.
    Win(0, 0, 1);
    Win(0, 1, 1);
    Open("ChooseLevelsScene");
    PressCard(1, 0);
    StepSeconds(1);
    ASSERT_TRUE(Click("CompleteLevelPanel/Body/Hero"));
    Step();
    EXPECT_EQ(ActiveScene(), "ChooseCharacterScene");
    EXPECT_EQ(GameManager::SelectedLevel(), 0);  // not the furthest open level (2)
    EXPECT_NE(LastEvent("LevelsHeroCompletedLevelDialog"), nullptr);
}
