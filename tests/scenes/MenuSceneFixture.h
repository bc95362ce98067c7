#pragma once

#include <string>
#include <vector>

#include "StreetSceneFixture.h"
#include "core/PlumvaleScenes.h"
#include "menus/DailyRewardsController.h"
#include "menus/LanguageTable.h"
#include "menus/SplashScreenImpl.h"
#include "menus/TimersHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/locale/Localization.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/PushMessaging.h"
#include "scenes/MenuLayout.h"
#include "scenes/StreetSelection.h"
#include "services/MonetizationController.h"
#include "street/FartController.h"
#include "street/GamePoints.h"

// The street scene's fresh launch, plus what the menus need: the localisation sheet in the
// stored language, an analytics check and sign-in that answer at once, the device clock at
// a known moment.
class MenuSceneTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        engine::DeviceClock::Set(kStart);
        sdk::DependencyCheck::Configure(sdk::DependencyStatus::Available, 0);
        analytics_->SetCollectionEnabled(false);  // the start-up scene switches it on
        LanguageTable::ApplyStoredLanguage();
    }
    void TearDown() override {
        sdk::DependencyCheck::JoinAll();
        sdk::GameServices::JoinAll();
        StreetSceneTest::TearDown();
    }

    // Frames as the game runs them: the answers waiting for the frame loop first.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            sdk::Ads::Pump();
            StepFrames(1, kFrame);
        }
    }
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // Steps until `scene` is active, at most `frames` frames; false when it never came.
    static bool StepUntilScene(const std::string& scene, int frames = 600) {
        for (int i = 0; i < frames && ActiveScene() != scene; ++i) Step();
        return ActiveScene() == scene;
    }

    // Opens the start-up scene and plays until the main menu is up.
    void LaunchToMainMenu() {
        ASSERT_TRUE(engine::SceneManager::Open(LoadingScreen::PlumvaleScenes::SplashScene));
        ASSERT_TRUE(StepUntilScene(LoadingScreen::PlumvaleScenes::MainMenuScene));
        Step();  // the menu's first frame: its Start has run
    }

    // A tap on the game view's top-left corner, where a panel's dimmed background lies.
    static void TapCorner() {
        const render::ScreenRect view = render::Screen::viewport();
        const engine::Vec2 corner{view.x + 4, view.y + 4};
        ui::EventSystem::PointerDown(0, corner);
        ui::EventSystem::PointerUp(0, corner);
    }

    // The daily reward of a new profile is offered at the first menu; closed by its background.
    static void CloseDailyRewards() {
        ASSERT_TRUE(Shown(scenes::MenuLayout::MainMenu::kDailyPanel));
        TapCorner();
        ASSERT_FALSE(Shown(scenes::MenuLayout::MainMenu::kDailyPanel));
    }

    // A level game of the first level, won or lost at once, until its result panel shows.
    void PlayToTheResultPanel(bool win) {
        scenes::StreetSelection::HandOverCatalogues();
        LevelData level = *GameManager::chapters[0]->levels[0];
        level.tasks.clear();  // the points alone: reaching them wins
        level.points = 10;
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        if (win) {
            GamePoints::PointsGame = 10;
        } else {
            FartController::FartProgress = 100;  // the bar bursts
        }
        Step(2);
        StepSeconds(3.5);
    }

    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> errors;
        for (const auto& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    static inline const engine::DeviceClock::LocalTime kStart =
        engine::DeviceClock::At(2026, 12, 23, 12, 0, 0);
};
