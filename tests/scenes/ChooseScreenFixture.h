#pragma once

#include <string>

#include "MenuSceneFixture.h"
#include "core/ChooseLevelController.h"
#include "core/GameManager.h"
#include "platform/engine/SceneManager.h"

// The menus' fresh launch, opening the level and character screens by name.
class ChooseScreenTest : public MenuSceneTest {
protected:
    void Open(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::Open(scene));
        Step(2);
        analytics_->Clear();
        Audio().Clear();
    }

    // Wins a level game in the profile as the street books it.
    static void Win(int chapter, int level, int rating, int score = 100) {
        GameManager::SetGameType(::GameType::Levels);
        ChooseLevelController::SaveLevelProgress(true, chapter, level, rating, score / 2, 10,
                                                 score);
    }
};
