// A street game started from the menus, after the menus have run for a while (their time
// passed, their random numbers drawn), is recorded in the game and handed over as it books;
// the game's own --replay plays that file headless on a fresh launch to the same booking.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/ReplaySession.h"
#include "core/FinishedGames.h"
#include "platform/engine/Random.h"
#include "replay/ReplayText.h"
#include "scenes/MenuSceneFixture.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;
using Style = AutoPlayer::Style;

struct Case {
    const char* name;
    ::GameType type;
    int chapter;
    Style player;
    bool throughMenus;     // chosen with presses on the menus, else selected as they select it
    bool continueByVideo;  // lost, continued after a rewarded video, lost again
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// What `gassy-street --replay FILE` printed and how it ended.
struct Playback {
    std::string out;
    int status = -1;
};

Playback PlayBack(const std::string& file) {
    Playback played;
    const std::string command = fmt::format("'{}' --replay '{}' 2>&1", GS_GAME_BINARY, file);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return played;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) played.out += buffer;
    played.status = pclose(pipe);
    return played;
}

class MenuGameReplayTest : public MenuSceneTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        session_ = std::make_unique<app::ReplaySession>(std::nullopt, std::nullopt);
        session_->Attach();
        engine::World::SetInputPhase([this] {
            session_->InputPhase();
            ui::EventSystem::DispatchQueued();
        });
        FinishedGames::SetListener(
            [this](const FinishedGameReplay& game) { handed_.push_back(game); });
    }
    void TearDown() override {
        engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
        session_.reset();
        MenuSceneTest::TearDown();
    }

    // A frame as the game's loop runs it, its length through the recorder.
    void Frame() {
        sdk::Ads::Pump();
        engine::World::Step(session_->FrameSeconds(kFrame));
    }
    // Plays until the street has booked `bookings` results; false when it never did.
    bool PlayUntilBooked(int bookings, int frames = 60 * 60 * 12) {
        for (int i = 0; i < frames; ++i) {
            if (GameController::lastResult && GameController::lastResult->bookings >= bookings)
                return true;
            Frame();
        }
        return false;
    }
    void PlaySeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
    // Where a tap reaches the object at `path` (or one of its children) first: the point
    // nearest the top-left corner on a grid over the screen.
    static std::optional<engine::Vec2> Reaches(const std::string& path) {
        const engine::GameObject* target = &Object(path);
        for (int y = 0; y < render::Screen::height(); y += 8) {
            for (int x = 0; x < render::Screen::width(); x += 8) {
                const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                for (auto* hit = ui::EventSystem::Raycast(at); hit; hit = hit->parent())
                    if (hit == target) return at;
            }
        }
        return std::nullopt;
    }
    // A tap as a finger makes it: queued for the frame's input phase, so the game records it.
    void Tap(const std::string& path) {
        const auto at = Reaches(path);
        ASSERT_TRUE(at) << "no tap reaches " << path;
        using Kind = ui::EventSystem::InputEvent::Kind;
        ui::EventSystem::Queue({Kind::PointerDown, 0, *at});
        Frame();
        ui::EventSystem::Queue({Kind::PointerUp, 0, *at});
        Frame();
    }

    void ChooseOnTheMenus(const Case& c) {
        if (c.type == ::GameType::Levels) {
            ASSERT_TRUE(Click(M::kPlayLevels));
            ASSERT_TRUE(StepUntilScene("ChooseLevelsScene", 5));
            Step();
            ASSERT_TRUE(Click("Chapters/Chapter1/Cards/Card0"));
            ASSERT_TRUE(Shown("NewLevelPanel"));
            StepSeconds(1);
            ASSERT_TRUE(Click("NewLevelPanel/Body/Play"));
        } else {
            ASSERT_TRUE(Click(M::kPlayRecord));
            ASSERT_TRUE(StepUntilScene("ChooseCharacterScene", 5));
            StepSeconds(1);
            ASSERT_EQ(scenes::StreetSelection::Select(c.type, c.chapter, 0), "");
            GameManager::SetSceneLoad(LoadingScreen::PlumvaleScenes::RecordGameScene);
            engine::SceneManager::LoadScene(LoadingScreen::PlumvaleScenes::LoadingScene);
        }
    }
    // Another location's street, chosen as the level page chooses it, after some menu time.
    void ChooseAsTheMenusDo(const Case& c) {
        StepSeconds(2.5);
        for (int i = 0; i < 17; ++i) engine::Random::value();  // the menus' own draws
        ASSERT_EQ(scenes::StreetSelection::Select(c.type, c.chapter, 0), "");
        GameManager::SetSceneLoad(LoadingScreen::PlumvaleScenes::RecordGameScene);
        engine::SceneManager::LoadScene(LoadingScreen::PlumvaleScenes::LoadingScene);
    }

    void LoseContinueAndLoseAgain() {
        ASSERT_TRUE(PlayUntilBooked(1)) << "the first game never ended";
        ASSERT_FALSE(GameController::lastResult->won);
        ads_->SetReady(true);  // a video comes in while the panel is up
        PlaySeconds(2);
        // A first good record game asks for a rating, over the lose panel.
        if (Shown("RatePanel")) Tap("RatePanel/Body/Later");
        if (HasFatalFailure()) return;
        PlaySeconds(1);
        Tap("LosePanel/Body/WatchVideo");
        if (HasFatalFailure()) return;
        ASSERT_EQ(ads_->shownPlacements().size(), 1u) << "no video was asked for";
        ads_->SetReady(false);
        PlaySeconds(2);
        sdk::Ads::Deliver([](sdk::RewardedVideoListener& l) { l.onRewardedVideoClosed(true); });
        PlaySeconds(1);
        Tap("ContinueButton");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(GameController::IsContinued);
        ASSERT_TRUE(PlayUntilBooked(2)) << "the continued game never ended";
    }

    std::unique_ptr<app::ReplaySession> session_;
    std::vector<FinishedGameReplay> handed_;
};

TEST_P(MenuGameReplayTest, ReplaysHeadlessToTheSameBooking) {
    const Case& c = GetParam();
    engine::Random::InitState(2027);
    LaunchToMainMenu();
    CloseDailyRewards();
    // The street takes its built-in player as it is built.
    AutoPlayer::enabled = true;
    AutoPlayer::style = c.player;
    if (c.throughMenus) {
        ChooseOnTheMenus(c);
    } else {
        ChooseAsTheMenusDo(c);
    }
    ASSERT_TRUE(StepUntilScene(LoadingScreen::PlumvaleScenes::RecordGameScene, 600));
    if (c.continueByVideo) {
        LoseContinueAndLoseAgain();
    } else {
        ASSERT_TRUE(PlayUntilBooked(1)) << "the game never ended";
    }
    if (HasFatalFailure()) return;

    // Handed over after each booking, the last one holding the whole street.
    const int bookings = c.continueByVideo ? 2 : 1;
    ASSERT_EQ(handed_.size(), static_cast<std::size_t>(bookings));
    const FinishedGameReplay& game = handed_.back();
    EXPECT_EQ(FinishedGames::Last(), game);
    EXPECT_EQ(game.bookings, bookings);
    EXPECT_EQ(game.street, handed_.front().street);
    const GameResult& booked = *GameController::lastResult;
    EXPECT_EQ(game.experience, booked.streetExperience);
    EXPECT_EQ(game.coins, booked.streetCoins);
    EXPECT_GT(booked.points, 0) << "the built-in player should have played";
    const auto read = replay::ReplayText::Read(game.replay);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_GT(read.replay->clocks.frame, 0) << "the street should start mid-session";
    EXPECT_EQ(read.replay->chapter, c.chapter);
    EXPECT_EQ(read.replay->recordGame, c.type == ::GameType::Record);
    if (c.continueByVideo) {
        const auto& events = read.replay->events;
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
            return e.kind == replay::ReplayEvent::Kind::Video &&
                   e.video == replay::ReplayEvent::VideoOutcome::Finished;
        }));
    }

    // Each replay handed over is kept, by its bookings; the score service's tests name a
    // folder of their own for them.
    const char* folder = std::getenv("GS_MENU_GAME_REPLAYS");
    const std::string out = folder ? folder : GS_TEST_OUTPUT;
    std::filesystem::create_directories(out);
    for (const FinishedGameReplay& handed : handed_) {
        std::ofstream(fmt::format("{}/MenuGameReplay.{}.{}.replay", out, c.name, handed.bookings),
                      std::ios::binary)
            << handed.replay;
    }
    const std::string file = fmt::format("{}/MenuGameReplay.{}.{}.replay", out, c.name, bookings);
    const Playback played = PlayBack(file);
    EXPECT_EQ(played.status, 0) << played.out;  // 0: it booked exactly the claim, in its last frame
    const std::string line = fmt::format(
        "demo: {} chapter {} level 0: {} points, {} coins, {} stars", booked.won ? "won" : "lost",
        c.chapter, booked.points, booked.coins, booked.stars);
    EXPECT_NE(played.out.find(line), std::string::npos) << line << "\n" << played.out;
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenus, MenuGameReplayTest,
    ::testing::Values(
        Case{"NewYorkLevelThroughTheMenus", ::GameType::Levels, 0, Style::Perfect, true, false},
        Case{"NewYorkRecordContinuedByVideo", ::GameType::Record, 0, Style::HumanLike, true, true},
        Case{"DakarLevel", ::GameType::Levels, 1, Style::HumanLike, false, false},
        Case{"DakarRecord", ::GameType::Record, 1, Style::HumanLike, false, false},
        Case{"AirportLevel", ::GameType::Levels, 2, Style::Perfect, false, false},
        Case{"AirportRecord", ::GameType::Record, 2, Style::HumanLike, false, false},
        Case{"VillageLevel", ::GameType::Levels, 3, Style::HumanLike, false, false},
        Case{"VillageRecord", ::GameType::Record, 3, Style::HumanLike, false, false},
        Case{"NostalgiaLevel", ::GameType::Levels, 4, Style::Perfect, false, false},
        Case{"NostalgiaRecordContinuedByVideo", ::GameType::Record, 4, Style::HumanLike, false,
             true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
