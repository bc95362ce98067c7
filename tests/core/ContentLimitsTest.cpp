// The level game's shape comes from the content: chapters, playable levels, the tutorial
// level after them, and the booking and the default profile follow it.
#include "core/ContentLimits.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ChooseLevelController.h"
#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "core/content/Content.h"

namespace {

class ContentLimitsTest : public CoreFreshLaunch {
protected:
    // A content of `chapters` chapters of `levels` playable levels; the first one also has the
    // tutorial level.
    static void InstallContent(int chapters, int levels) {
        auto content = std::make_shared<GameContent>();
        for (int c = 0; c < chapters; ++c) {
            auto chapter = std::make_shared<ChapterData>();
            for (int l = 0; l < levels; ++l)
                chapter->levels.push_back(std::make_shared<LevelData>());
            if (c == 0) {
                auto tutorial = std::make_shared<LevelData>();
                tutorial->tutorialType = TutorialType::HowToFart;
                chapter->levels.push_back(tutorial);
            }
            content->chapters.push_back(chapter);
        }
        Content::Install(content);
    }
};

TEST_F(ContentLimitsTest, WithoutContentTheShippedShapeHolds) {
    EXPECT_EQ(ContentLimits::ChapterCount(), 5);
    EXPECT_EQ(ContentLimits::LevelsPerChapter(), 8);
    EXPECT_EQ(ContentLimits::TutorialLevel(), 8);
    EXPECT_TRUE(ContentLimits::IsLastLevel(4, 7));
}

TEST_F(ContentLimitsTest, TheProfileAndTheBookingFollowTheContent) {
    InstallContent(3, 4);
    EXPECT_EQ(ContentLimits::ChapterCount(), 3);
    EXPECT_EQ(ContentLimits::LevelsPerChapter(), 4);
    EXPECT_EQ(ContentLimits::TutorialLevel(), 4);
    EXPECT_TRUE(ContentLimits::IsLastLevel(2, 3));
    EXPECT_FALSE(ContentLimits::IsLastLevel(1, 3));

    const auto chapters = GameManager::GetChapters();
    ASSERT_EQ(chapters.size(), 3u);
    for (const auto& chapter : chapters) EXPECT_EQ(chapter.levels.size(), 4u);

    GameManager::SetGameType(GameType::Levels);
    // The last level of a chapter opens the next chapter...
    ChooseLevelController::SaveLevelProgress(true, 1, 3, 3, 10, 10, 10);
    EXPECT_TRUE(GameManager::GetChapters()[2].unlocked);
    EXPECT_TRUE(GameManager::IsLevelUnlocked(2, 0));
    // ...and the last level of the last chapter opens nothing and throws nothing.
    EXPECT_NO_THROW(ChooseLevelController::SaveLevelProgress(true, 2, 3, 3, 10, 10, 10));
}

}  // namespace
