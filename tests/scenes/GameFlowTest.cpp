/*
 * Plays whole street games from loading to the result panel and checks what each ending shows,
 * books in the profile and reports as analytics. Most tests put a small built level in chapter 0,
 * level 0, set the points or park a mover, end the game by meeting the tasks or by bursting the
 * fart bar, and then wait for the panel. The outcome is decided in the frame loop, but coins,
 * experience and ratings are read only after that wait. Game state is static, so tests that run
 * several cases call SetUp again to start each one afresh.
 */
#include <algorithm>

#include "StreetSceneFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "scenes/MenuLayout.h"
#include "scenes/RecordGameScene.h"

namespace {
constexpr const char* kFart = "FartPanel/FartButton";

// A level whose only goal is a score, so it can be won by assigning the points and stepping a
// frame.
LevelData PointsLevel(int points) {
    LevelData level;
    level.points = points;
    return level;
}

// With the default of 0 points the taxis are the only goal; no taxi comes unless a test parks one,
// so such a level stays unfinished until then.
LevelData TaxiLevel(int taxis, int points = 0) {
    LevelData level = PointsLevel(points);
    level.tasks = {StreetSceneTest::MakeTask(::Tasks::Vehicle, taxis, GameData::Vehicles::Taxi)};
    return level;
}

// Gives text and number parameters alike as a string, for one kind of comparison. An absent name
// yields a visible marker, so a failed expectation shows that the parameter was not there.
std::string Param(const sdk::AnalyticsEvent& event, const std::string& name) {
    for (const auto& p : event.parameters) {
        if (p.name == name) return p.IsText() ? p.Text() : std::to_string(p.Number());
    }
    return "<missing>";
}
}  // namespace

class GameFlowTest : public StreetSceneTest {
protected:
    // Replaces chapter 0, level 0 before starting it, since the start reads the level from there.
    // That is why the tests look up ratings, coins and tasks under (0, 0).
    void Play(LevelData level, ::GameType type = ::GameType::Levels) {
        UseLevel(0, 0, std::move(level));
        StartGame(type, 0, 0);
    }
    // The bar bursts on the next frame; the game controller, which updates before the
    // fart button, takes it up on the one after.
    static void Burst() {
        FartController::FartProgress = 100;
        Step(2);
    }
    // Past the 3 s of real time before a result panel.
    static void WaitForPanel() { StepSeconds(3.1); }
    static int Coins() { return GameManager::PlayerCoins(); }
};

TEST_F(GameFlowTest, LoadingShowsTheScreenReportsTheGameAndPlaysTheChapterMusic) {
    ASSERT_EQ(scenes::StreetSelection::Select(::GameType::Levels, 0, 0), "");
    // Opened directly and stepped once, so that the loading screen is still up when it is checked.
    ASSERT_TRUE(engine::SceneManager::Open("RecordGameScene"));
    Step();
    EXPECT_TRUE(Shown("LoadingScreen"));
    const auto* start = LastEvent("GameLevels");
    ASSERT_NE(start, nullptr);
    std::vector<std::string> names;
    for (const auto& p : start->parameters) names.push_back(p.name);
    // Compared as a whole list, so the order of the parameters is checked along with their names.
    EXPECT_EQ(names, (std::vector<std::string>{"GameType", "Character", "Chapter", "Level",
                                               "CharacterFart", "CharacterStealthFart",
                                               "CharacterOutfit"}));
    EXPECT_EQ(Param(*start, "GameType"), "Levels");
    EXPECT_EQ(Param(*start, "Character"), "Lily");
    EXPECT_EQ(Audio().currentMusic(), "atmos_newyork");
    EXPECT_FLOAT_EQ(Audio().musicVolume(), 0.5f);
    // The bound of 300 frames, 5 s, keeps a loading screen that never goes away from hanging the
    // test; the check after the loop then fails.
    for (int i = 0; i < 300 && GameController::loadingScreenEnabled(); ++i) Step();
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(GameFlowTest, TheTaskBarSaysInWordsWhatTheLevelAsksAndShowsTheRightPointsRow) {
    // Levels of the content's New York chapter, and built ones for the shapes the content
    // has no level of.
    LevelData noTarget = TaxiLevel(2);
    LevelData threeKinds = TaxiLevel(1, 60);
    threeKinds.tasks.push_back(MakeTask(::Tasks::Subsidiary, 1));
    threeKinds.tasks.push_back(
        MakeTask(::Tasks::Sidewalk, 3, GameData::Vehicles::None, ::Sidewalks::Dog));
    struct Case {
        const char* name;
        ::GameType type;
        int level;  // of the content's New York chapter, unless `built`
        // Null means the level comes from the content. Otherwise it points at a level built above,
        // which Play copies into chapter 0, level 0, and the number in `level` is not used.
        const LevelData* built;
        bool taskBar, pointsWithTarget, pointsWithout;
        std::string target;             // the points row's words, its figure "0/<target>"
        std::vector<std::string> rows;  // each task row's words
        std::string firstFigure;
    };
    const Case cases[] = {
        {"a taxi and 50 points",
         ::GameType::Levels,
         0,
         nullptr,
         true,
         true,
         false,
         "Score 50 points",
         {"Catch 1 taxi"},
         "0/1"},
        {"a bus and 61 points",
         ::GameType::Levels,
         1,
         nullptr,
         true,
         true,
         false,
         "Score 61 points",
         {"Catch 1 bus"},
         "0/1"},
        {"two police cars and 79 points",
         ::GameType::Levels,
         2,
         nullptr,
         true,
         true,
         false,
         "Score 79 points",
         {"Catch 2 police cars"},
         "0/2"},
        {"taxis, no points target",
         ::GameType::Levels,
         0,
         &noTarget,
         true,
         false,
         true,
         "",
         {"Catch 2 taxis"},
         "0/2"},
        {"three kinds of task",
         ::GameType::Levels,
         0,
         &threeKinds,
         true,
         true,
         false,
         "Score 60 points",
         {"Catch 1 taxi", "Catch 1 passer-by", "Catch 3 animals"},
         "0/1"},
        {"record game", ::GameType::Record, 0, nullptr, false, false, true, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.built) {
            Play(*c.built, c.type);
        } else {
            StartGame(c.type, 0, c.level);
        }
        EXPECT_EQ(Shown("TaskBar"), c.taskBar);
        EXPECT_EQ(Shown("TaskBar/Points"), c.pointsWithTarget);
        EXPECT_EQ(Shown("PointsBar"), c.pointsWithout);
        // All four rows are checked, not just the filled ones, so a row left showing without a
        // task fails as well.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string row = "TaskBar/Row" + std::to_string(i);
            EXPECT_EQ(Shown(row), i < c.rows.size()) << i;
            if (i < c.rows.size()) {
                EXPECT_EQ(Text(row + "/Objective"), c.rows[i]);
            }
        }
        if (c.pointsWithTarget) {
            EXPECT_EQ(Text("TaskBar/Points/Objective"), c.target);
            // Cuts the figure out of the words: "Score " is 6 characters long, so for "Score 50
            // points" the next space is at 8 and the 8 - 6 = 2 characters from 6 are "50", giving
            // "0/50".
            EXPECT_EQ(Text("TaskBar/Points/Collected"),
                      "0/" + c.target.substr(6, c.target.find(' ', 6) - 6));
        }
        if (!c.rows.empty()) {
            EXPECT_EQ(Text("TaskBar/Row0/Collected"), c.firstFigure);
        }
        TearDown();
    }
}

TEST_F(GameFlowTest, AFullBarWinsAtEightyPercentOfThePointsTarget) {
    struct Case {
        float points;
        bool won;
        const char* event;
        int stars;
    };
    // 80 % of 25 is 20, so 20 just wins and 19, which is 76 %, loses. Both are below the full
    // target, so neither wins before the bar bursts.
    for (const Case c : {Case{20, true, "GameWin", 1}, Case{19, false, "GameLose", 0}}) {
        SCOPED_TRACE(c.points);
        SetUp();
        Play(PointsLevel(25));
        GamePoints::PointsGame = c.points;
        Burst();
        EXPECT_EQ(Game().won(), c.won);
        EXPECT_EQ(Game().lost(), !c.won);
        const auto* event = LastEvent(c.event);
        ASSERT_NE(event, nullptr);
        // The event carries the points in both parameters, as whole numbers; the coins booked in
        // the profile are worked out separately.
        EXPECT_EQ(Param(*event, "Score"), std::to_string(static_cast<int>(c.points)));
        EXPECT_EQ(Param(*event, "Coins"), std::to_string(static_cast<int>(c.points)));
        WaitForPanel();
        EXPECT_EQ(Shown("WinPanel"), c.won);
        EXPECT_EQ(Shown("LosePanel"), !c.won);
        EXPECT_EQ(engine::Time::timeScale, 0);
        if (c.won) {
            EXPECT_EQ(GameManager::GetLevelRating(0, 0), c.stars);
        }
        // Must hold before the next line reads through it; the result is empty until a game has
        // been booked.
        ASSERT_TRUE(GameController::lastResult);
        EXPECT_EQ(GameController::lastResult->stars, c.stars);
        TearDown();
    }
}

TEST_F(GameFlowTest, RatingsAndStarsFollowThePointsAgainstTheTarget) {
    struct Case {
        float points;
        int rating;
        bool one, two, three;
    };
    // 100 completes the points task at once; 90 and 89 win when the bar bursts (80 % rule).
    for (const Case c : {Case{100, 3, true, true, true}, Case{90, 2, true, true, false},
                         Case{89, 1, false, true, false}}) {
        SCOPED_TRACE(c.points);
        SetUp();
        Play(PointsLevel(100));
        GamePoints::PointsGame = c.points;
        Step();
        // At 100 points the step above has already won the game. The lower scores need the burst,
        // which ends the game and applies the 80 % rule.
        if (!Game().won()) Burst();
        ASSERT_TRUE(Game().won());
        WaitForPanel();
        EXPECT_EQ(GameManager::GetLevelRating(0, 0), c.rating);
        // The star objects are places on the panel rather than a count: a rating of 1 shows
        // TwoStars alone, 2 shows OneStar and TwoStars, and 3 shows all three.
        EXPECT_EQ(Shown("WinPanel/Body/Stars/OneStar"), c.one);
        EXPECT_EQ(Shown("WinPanel/Body/Stars/TwoStars"), c.two);
        EXPECT_EQ(Shown("WinPanel/Body/Stars/ThreeStars"), c.three);
        // Only the points task: the objectives are hidden and the score reads points / target.
        EXPECT_FALSE(Shown("WinPanel/Body/Objectives"));
        EXPECT_EQ(Text("WinPanel/Body/Score"),
                  std::to_string(static_cast<int>(c.points)) + " / 100");
        TearDown();
    }
}

TEST_F(GameFlowTest, ALevelWithoutTasksIsWonWhenTheBarFills) {
    Play(LevelData{});
    Step(60);
    EXPECT_FALSE(Game().won());
    // With nothing asked there is nothing left unmet, so the burst that loses other games wins
    // this one. The 60 frames before show that an empty task list does not win by itself.
    Burst();
    EXPECT_TRUE(Game().won());
    EXPECT_NE(LastEvent("GameWin"), nullptr);
    EXPECT_EQ(LastEvent("GameLose"), nullptr);
}

TEST_F(GameFlowTest, TheLossRunsOnceWhileTheGameOverRepeatsEveryFrame) {
    Play(TaxiLevel(2));
    int gameovers = 0;
    // The event's argument is false for a game over, so only those calls are counted.
    GameController::OnGameover.AddListener([&gameovers](bool value) {
        if (!value) ++gameovers;
    });
    Burst();
    Step(9);
    // Burst takes two frames, and the game over first fires in the second; the nine steps after it
    // bring the count to 1 + 9 = 10.
    EXPECT_EQ(gameovers, 10);
    EXPECT_EQ(std::ranges::count(EventNames(), std::string("GameLose")), 1);
    EXPECT_EQ(
        std::ranges::count(Audio().Names(audio::AudioEvent::Kind::Sound), std::string("lose")), 1);
    // A press after the loss is cancelled by the next frame's game over.
    ParkMover(GameData::Vehicles::Bus);
    Press(kFart);
    EXPECT_TRUE(FartController::_isPointerDown);
    Step();
    EXPECT_FALSE(FartController::_isPointerDown);
}

TEST_F(GameFlowTest, WinningByTasksSendsNoEventAndBooksTheTasks) {
    Play(TaxiLevel(2));
    ParkMover(GameData::Vehicles::Taxi);
    Press(kFart);
    Step();
    EXPECT_EQ(GameManager::VehiclesCaught(), 0);  // counted 0.5 s after the catch
    StepSeconds(0.5);
    EXPECT_EQ(GameManager::VehiclesCaught(), 1);
    Release(kFart);
    // The first taxi has been counted, so a second one has to be parked for the task to reach 2.
    ClearRoad();
    ParkMover(GameData::Vehicles::Taxi);
    Press(kFart);
    // Longer than the 0.5 s between a catch and its count, so the second taxi is booked and the
    // game is won within this hold.
    StepSeconds(0.6);
    EXPECT_TRUE(Game().won());
    EXPECT_EQ(Text("TaskBar/Row0/Collected"), "2/2");
    EXPECT_EQ(Get<ui::Label>("TaskBar/Row0/Collected").color, (render::Color{0, 255, 0, 255}));
    // Contrast with a win through a burst bar, which does send GameWin. Here only the sound and
    // the profile tell of the win.
    EXPECT_EQ(LastEvent("GameWin"), nullptr);
    EXPECT_EQ(std::ranges::count(Audio().Names(audio::AudioEvent::Kind::Sound), std::string("win")),
              1);
    WaitForPanel();
    ASSERT_TRUE(Shown("WinPanel"));
    EXPECT_EQ(GameManager::GetLevelTasks(0, 0), (std::vector<Profile::Task>{{0, 2, 2}}));
    EXPECT_TRUE(GameManager::IsLevelUnlocked(0, 1));
    EXPECT_TRUE(Shown("WinPanel/Body/Objectives/Row0/Completed"));
    EXPECT_EQ(Text("WinPanel/Body/Objectives/Row0/Progress"), "2 / 2");
}

TEST_F(GameFlowTest, BookingsHalveThePointsToTheEvenCoinAndQuarterTheLostExperience) {
    struct Case {
        const char* name;
        bool win;
        float points;
        int coins, experience;
    };
    // Points are first cut to a whole number, then halved, with a tie going to the even coin: 15.4
    // becomes 15, 7.5 and 8 coins; 5.9 becomes 5, 2.5 and 2, where halving 5.9 itself would give
    // 3. A win books all 15 as experience; a loss books a quarter rounded down, 3 from 3.75 and 1
    // from 1.25.
    const Case cases[] = {
        {"win, difference 15", true, 15.4f, 8, 15},
        {"loss, difference 15", false, 15.4f, 8, 3},
        {"loss, difference 5", false, 5.9f, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A win through the points task at 15; a loss with a taxi still to catch.
        Play(c.win ? PointsLevel(15) : TaxiLevel(1));
        GamePoints::PointsGame = c.points;
        // Only a loss needs the burst. A win comes from the step below, which finds the 15 points
        // reached.
        if (!c.win) Burst();
        Step();
        WaitForPanel();
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(GameManager::PlayerExperience(), c.experience);
        EXPECT_EQ(GameManager::GetLevelCoins(0, 0), c.coins);
        EXPECT_EQ(GameManager::GetLevelExperience(0, 0), c.experience);
        // The running score itself has been cut too, so 15.4 now reads 15.
        EXPECT_EQ(GamePoints::PointsGame, static_cast<float>(static_cast<int>(c.points)));
        TearDown();
    }
}

TEST_F(GameFlowTest, OneContinuePerGameAfterAWatchedVideo) {
    Play(TaxiLevel(3));
    ads_->SetReady(true);
    GamePoints::PointsGame = 15;
    Burst();
    WaitForPanel();
    ASSERT_TRUE(Shown("LosePanel/Body/WatchVideo"));
    // The button learns in a frame's update that a video is ready, so its state is read one step
    // after the panel appears.
    Step();
    ASSERT_TRUE(Get<ui::Button>("LosePanel/Body/WatchVideo").interactable());
    EXPECT_EQ(Coins(), 8);
    ASSERT_TRUE(Click("LosePanel/Body/WatchVideo"));
    EXPECT_EQ(ads_->shownPlacements(), (std::vector<std::string>{"placement_continue_game"}));
    // The test stands in for the ad SDK here: true reports a video watched to the end, false one
    // closed early.
    sdk::Ads::Listener()->onRewardedVideoClosed(true);
    EXPECT_FALSE(Shown("LosePanel"));
    EXPECT_TRUE(Shown("ContinueButton"));
    EXPECT_EQ(engine::Time::timeScale, 0);  // until the player is ready

    ASSERT_TRUE(Click("ContinueButton"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(GameController::IsContinued);
    EXPECT_FALSE(Game().lost());
    // The burst flag has to be cleared along with the loss, otherwise the game controller would
    // end the continued game again on its next update.
    EXPECT_FALSE(FartController::isFullFartBar);
    EXPECT_TRUE(Get<ui::Button>(kFart).interactable());

    // The second loss books only what came after the continue, and offers no video.
    GamePoints::PointsGame = 25;
    Burst();
    WaitForPanel();
    // The first loss booked 15 points as 8 coins. The second books only 25 - 15 = 10 points, 5
    // coins, for 13 in all; booking all 25 again would have added 12.
    EXPECT_EQ(Coins(), 8 + 5);
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("LosePanel/Body/WatchVideo"));
}

TEST_F(GameFlowTest, AContinueVideoClosedEarlyGrantsNothing) {
    Play(TaxiLevel(3));
    ads_->SetReady(true);
    Burst();
    WaitForPanel();
    Step();
    ASSERT_TRUE(Click("LosePanel/Body/WatchVideo"));
    // Taken away before the close is reported, so the panel has no second video to offer when it
    // looks again.
    ads_->SetReady(false);
    sdk::Ads::Listener()->onRewardedVideoClosed(false);
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("ContinueButton"));
    // The panel runs on real time, so it still gets to update the button although the game's time
    // scale is 0.
    StepSeconds(1.1);
    EXPECT_FALSE(Get<ui::Button>("LosePanel/Body/WatchVideo").interactable());
    // When a video is ready again, the next frame offers it again.
    ads_->SetReady(true);
    Step();
    EXPECT_TRUE(Get<ui::Button>("LosePanel/Body/WatchVideo").interactable());
    EXPECT_FALSE(GameController::IsContinued);
}

TEST_F(GameFlowTest, TheDoubleCoinsVideoDoublesTheCoinsOnce) {
    Play(PointsLevel(20));
    ads_->SetReady(true);
    GamePoints::PointsGame = 20.5f;
    Step();
    ASSERT_TRUE(Game().won());
    WaitForPanel();
    EXPECT_EQ(Text("WinPanel/Body/Coins/Text"), "10");  // 10.25 to the nearest coin
    const int booked = Coins();
    EXPECT_EQ(booked, 10);
    // The way on to the levels stays hidden while the double coins offer is open, and appears once
    // the offer has been used.
    EXPECT_FALSE(Shown("WinPanel/Body/Levels"));
    ASSERT_TRUE(Click("WinPanel/Body/DoubleCoins"));
    EXPECT_EQ(ads_->shownPlacements(), (std::vector<std::string>{"default"}));
    // The win panel is the listener while its video plays.
    sdk::Ads::Listener()->onRewardedVideoClosed(true);
    EXPECT_EQ(Text("WinPanel/Body/Coins/Text"), "20");
    // The video adds the same 10 coins again to those booked with the win; the win itself is not
    // booked a second time.
    EXPECT_EQ(Coins(), booked + 10);
    EXPECT_TRUE(Shown("WinPanel/Body/Levels"));
    EXPECT_FALSE(Shown("WinPanel/Body/DoubleCoins"));
}

TEST_F(GameFlowTest, ADoubleCoinsVideoClosedEarlyRemovesTheOffer) {
    Play(PointsLevel(20));
    ads_->SetReady(true);
    GamePoints::PointsGame = 20;
    Step();
    WaitForPanel();
    ASSERT_TRUE(Click("WinPanel/Body/DoubleCoins"));
    sdk::Ads::Listener()->onRewardedVideoClosed(false);
    // The offer is still there right after the close and goes within the next 1.1 s. The 10 coins
    // of the win stay booked.
    EXPECT_TRUE(Shown("WinPanel/Body/DoubleCoins"));
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("WinPanel/Body/DoubleCoins"));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(GameFlowTest, PauseStopsTheGameAndResumeSlidesAwayASecondLater) {
    Play(TaxiLevel(2));
    ASSERT_TRUE(Click("PauseButton"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("PausePanel"));
    const float bar = FartController::FartProgress;
    StepSeconds(2);
    EXPECT_EQ(FartController::FartProgress, bar);  // nothing fills while paused
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    EXPECT_EQ(LastEvent("GamePausePanelResume") != nullptr, true);
    // The pause holds for the whole slide: at 0.9 s the game still stands, and 0.2 s later, past
    // the full second, it runs and the panel is gone.
    StepSeconds(0.9);
    EXPECT_EQ(engine::Time::timeScale, 0);
    StepSeconds(0.2);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(GameFlowTest, PauseTogglesStoreTheSettingsAndSetTheVolumes) {
    Play(TaxiLevel(2));
    ASSERT_TRUE(Click("PauseButton"));
    Step();
    EXPECT_TRUE(EventNames().empty() ||
                EventNames().back() != "GamePausePanelMusic");  // showing raises nothing
    struct Case {
        const char* toggle;
        const char* event;
        // A pointer to the static getter, so that each case reads its own setting after the click.
        bool (*setting)();
    };
    const Case cases[] = {
        {"Music", "GamePausePanelMusic", &GameManager::GameMusic},
        {"Sounds", "GamePausePanelSounds", &GameManager::GameSounds},
        {"Vibration", "GamePausePanelVibrations", &GameManager::GameVibration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        const std::string path = std::string("PausePanel/Body/") + c.toggle;
        EXPECT_FALSE(Get<ui::Image>(path + "/Off").enabled());
        // Drops earlier audio events, so that exactly one click sound must come from the toggle
        // pressed next.
        Audio().Clear();
        ASSERT_TRUE(Click(path));
        EXPECT_EQ(EventNames().back(), c.event);
        EXPECT_FALSE(c.setting());
        EXPECT_TRUE(Get<ui::Image>(path + "/Off").enabled());
        EXPECT_EQ(Audio().Names(audio::AudioEvent::Kind::UiSound),
                  (std::vector<std::string>{"click1"}));
    }
    EXPECT_EQ(Audio().musicVolume(), 0);
    EXPECT_EQ(Audio().soundVolume(), 0);
    // Stored: the next start of the profile reads the settings off.
    Launch();
    EXPECT_FALSE(GameManager::GameMusic());
    EXPECT_FALSE(GameManager::GameSounds());
    EXPECT_FALSE(GameManager::GameVibration());
}

TEST_F(GameFlowTest, NavigationToAMissingSceneLogsOneLineAndStaysPaused) {
    // Leaves only the street scene registered, so that the Home button leads to a name the scene
    // manager does not know. It must be registered before Play, which opens it.
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("RecordGameScene", 5, &scenes::BuildRecordGameScene);
    Play(TaxiLevel(2));
    ASSERT_TRUE(Click("PauseButton"));
    // Cleared just before the click, so the single line counted below comes from this navigation.
    engine::Log::ClearCapture();
    ASSERT_TRUE(Click("PausePanel/Body/Home"));
    Step();
    EXPECT_EQ(engine::Log::Count("\"MainMenuScene\" is not in this build"), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "RecordGameScene");
    EXPECT_NE(LastEvent("GamePausePanelHome"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("PausePanel"));
}

TEST_F(GameFlowTest, RestartAndNextLevelLoadTheStreetAgain) {
    struct Case {
        int chapter, level;
        int nextChapter, nextLevel;
        const char* scene;
    };
    // Level 7 ends a chapter: 0/3 goes on to 0/4 and 1/7 to 2/0. After 4/7 there is nothing
    // further, so the selection stays and the main menu opens.
    for (const Case c : {Case{0, 3, 0, 4, "RecordGameScene"}, Case{1, 7, 2, 0, "RecordGameScene"},
                         Case{4, 7, 4, 7, "MainMenuScene"}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "/" + std::to_string(c.level));
        SetUp();
        StartGame(::GameType::Levels, c.chapter, c.level);
        engine::GameObject* before = &Object("GameController");
        // The reference turns false once its object is destroyed. This is how the test tells a
        // newly built street from the old one, since both scenes have the same name.
        engine::Ref<engine::GameObject> old(before);
        Game().NextLevel();
        // The new scene replaces the old one in the next frame, not inside NextLevel, so the
        // checks come after a step.
        Step();
        EXPECT_EQ(GameManager::SelectedChapter(), c.nextChapter);
        EXPECT_EQ(GameManager::SelectedLevel(), c.nextLevel);
        EXPECT_EQ(GameManager::Chapter(), GameManager::chapters[c.nextChapter]);
        EXPECT_FALSE(old);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
        TearDown();
    }
    SetUp();
    StartGame(::GameType::Levels, 0, 0);
    engine::Ref<engine::GameObject> old(&Object("GameController"));
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_TRUE(Click("PausePanel/Body/Restart"));
    Step();
    EXPECT_FALSE(old);
    EXPECT_NE(LastEvent("GamePausePanelRestart"), nullptr);
}

TEST_F(GameFlowTest, TheRatePanelShowsAtTheTenthWinAndTheFirstHighRecord) {
    // Starts the count at 8, so this win makes 9 and stays one short; the next part starts at 9
    // and its win is the tenth.
    Profile::SetRatePanelLevelWinCount(8);
    Play(PointsLevel(10));
    GamePoints::PointsGame = 10;
    Step();
    WaitForPanel();
    EXPECT_EQ(Profile::RatePanelLevelWinCount(), 9);
    EXPECT_FALSE(Shown("RatePanel"));

    SetUp();
    Profile::SetRatePanelLevelWinCount(9);
    Play(PointsLevel(10));
    GamePoints::PointsGame = 10;
    Step();
    WaitForPanel();
    EXPECT_TRUE(Shown("RatePanel"));
    ASSERT_TRUE(Click("RatePanel/Body/Never"));
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_TRUE(Profile::RatePanelNeverClick());

    // Setting up again has to bring a fresh profile: with the Never click from the part above
    // still stored, the last check of this test would fail.
    SetUp();
    Play(LevelData{}, ::GameType::Record);
    GamePoints::PointsGame = 200;
    Burst();
    WaitForPanel();
    EXPECT_TRUE(Shown("RatePanel"));
    EXPECT_EQ(Profile::RatePanelRecordScoreCount(), 2);
    ASSERT_TRUE(Click("RatePanel/Body/Later"));
    EXPECT_TRUE(Profile::RatePanelLaterClick());
    EXPECT_FALSE(Profile::RatePanelNeverClick());
}

TEST_F(GameFlowTest, TheRatePanelsStoreLinkSaysSoInADialogWhenNoBrowserOpensIt) {
    struct Case {
        const char* name;
        bool browserOpens;
    };
    for (const Case c : {Case{"no browser", false}, Case{"a browser", true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Replaces the system's browser, so no page opens. The return value tells the application
        // whether the link could be opened.
        engine::Application::SetUrlOpener([&](const std::string&) { return c.browserOpens; });
        Profile::SetRatePanelLevelWinCount(9);
        Play(PointsLevel(10));
        GamePoints::PointsGame = 10;
        Step();
        WaitForPanel();
        ASSERT_TRUE(Shown("RatePanel"));
        ASSERT_TRUE(Click("RatePanel/Body/RateUs"));
        // The opener refers to this loop's case, so it is removed while that case is still alive.
        engine::Application::SetUrlOpener({});
        EXPECT_FALSE(Shown("RatePanel"));
        // The attempt is recorded whether or not the opener succeeded, so both cases expect one
        // link.
        EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
        EXPECT_EQ(Shown("Dialog"), !c.browserOpens);
        if (c.browserOpens) continue;
        EXPECT_EQ(Text("Dialog/" + std::string(scenes::MenuLayout::Dialog::kMessage)),
                  locale::Localization::Get("Dialog.NoBrowser"));
        // Its Ok (and Esc, the way out it carries) closes it over the win panel.
        ui::EventSystem::KeyDown(ui::Key::Escape);
        Step();
        ui::EventSystem::KeyUp(ui::Key::Escape);
        Step();
        EXPECT_FALSE(Shown("Dialog"));
        EXPECT_TRUE(Shown("WinPanel"));
    }
}

TEST_F(GameFlowTest, TheExperienceBarShowsFullAtTheLastPlayerLevel) {
    struct Case {
        int experience;
        float fill;
    };
    // 75 of the 150 towards level 2; level 13 has no further threshold.
    for (const Case c : {Case{75, 0.5f}, Case{20000, 1.0f}}) {
        SCOPED_TRACE(c.experience);
        SetUp();
        // No point is scored in this game, so the loss adds no experience and the bar shows
        // exactly the value set here: 75 / 150 = 0.5.
        Profile::SetExperience(c.experience);
        Play(TaxiLevel(2));
        Burst();
        WaitForPanel();
        EXPECT_FLOAT_EQ(Get<ui::Image>("LosePanel/Body/Experience/Fill").fillAmount, c.fill);
        TearDown();
    }
}

TEST_F(GameFlowTest, TheBuiltInPlayerWinsTheFirstLevelAndTheResultIsBooked) {
    AutoPlayer::enabled = true;
    StartGame(::GameType::Levels, 0, 0, /*traffic=*/true);
    // Runs until a result is booked, for at most 120 s of game time, so a player that gets stuck
    // fails the next line and does not hang the test.
    for (int i = 0; i < 60 * 120 && !GameController::lastResult; ++i) Step();
    ASSERT_TRUE(GameController::lastResult);
    EXPECT_TRUE(GameController::lastResult->won);
    EXPECT_TRUE(Shown("WinPanel"));
    EXPECT_EQ(GameManager::GetLevelRating(0, 0), 3);
    // Compared with the result rather than with fixed numbers, because the score depends on the
    // traffic; the rating of 3 is the fixed part.
    EXPECT_EQ(GameManager::GetLevelScore(0, 0), GameController::lastResult->points);
    EXPECT_EQ(GameManager::PlayerCoins(), GameController::lastResult->coins);
    EXPECT_TRUE(GameManager::IsLevelUnlocked(0, 1));
}

TEST_F(GameFlowTest, AfterAWinTheCharacterStillFartsAndThosePointsAreBooked) {
    Play(TaxiLevel(1));
    ParkMover(GameData::Vehicles::Taxi);
    Press(kFart);
    StepSeconds(0.6);
    ASSERT_TRUE(Game().won());
    EXPECT_FALSE(FartController::_isPointerDown);  // the game over ended the hold
    Release(kFart);
    const float atWin = GamePoints::PointsGame;
    Press(kFart);  // taken whatever the button's state
    EXPECT_TRUE(FartController::_isPointerDown);
    StepSeconds(2);
    // Two more seconds at 2 points a second; the parked taxi is still on the road as cover.
    EXPECT_NEAR(GamePoints::PointsGame, atWin + 4, 0.1f);
    Release(kFart);
    // The wait before the panel began at the win, about 0.5 s into the first hold. The 0.1 s left
    // of that hold, the 2 s and these 1.2 s make about 3.3 s, past the 3 s needed.
    StepSeconds(1.2);
    ASSERT_TRUE(GameController::lastResult);
    // The booking cuts off the fraction and the total lies close to a whole number, about 1 + 4.
    // The 0.05 keeps a sum that falls a hair short, such as 4.99, from being cut to 4.
    EXPECT_EQ(GameController::lastResult->points, static_cast<int>(atWin + 4 + 0.05f));
}

TEST_F(GameFlowTest, ARecordGameEndsOnlyInALoss) {
    Play(LevelData{}, ::GameType::Record);
    // A record game has no goal to complete, so the burst can end it only as a loss, however many
    // points were scored.
    EXPECT_FALSE(Game().isLevelComplete());
    GamePoints::PointsGame = 50;
    Burst();
    EXPECT_TRUE(Game().lost());
    WaitForPanel();
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("WinPanel"));
    EXPECT_FALSE(Shown("LosePanel/Body/Objectives"));
    EXPECT_EQ(Text("LosePanel/Body/Score"), "50");
    // Half of 50 is 25 coins, and the quarter of 12.5 is cut to 12 experience. Both go to the
    // player's totals.
    EXPECT_EQ(GameManager::PlayerCoins(), 25);
    EXPECT_EQ(GameManager::PlayerExperience(), 12);  // a loss books a quarter
    EXPECT_EQ(GameManager::GetLevelCoins(0, 0), 0);  // nothing on the level in a record game
}
