#pragma once

#include <string>
#include <vector>

#include "StreetSceneFixture.h"
#include "core/ChooseLevelController.h"
#include "core/GameManager.h"
#include "platform/engine/SceneManager.h"

// The street fixture's fresh launch, opening the menu scenes by name. Scenes that a test
// only leaves for are registered as empty stand-ins where the game has none yet, so the
// test sees which scene was asked for.
class ChooseScreenTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        for (const char* name : {"MainMenuScene", "LoadingScene"}) {
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, 50, [](engine::Scene&) {});
        }
    }

    void Open(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::Open(scene));
        Step(2);
        analytics_->Clear();
        Audio().Clear();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // Wins a level game in the profile as the street would book it.
    static void Win(int chapter, int level, int rating, int score = 100) {
        GameManager::SetGameType(::GameType::Levels);
        ChooseLevelController::SaveLevelProgress(true, chapter, level, rating, score / 2, 10,
                                                 score);
    }
};
