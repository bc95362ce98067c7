/*
 * Checks the launch reset in two tests that lean on each other. The first compares the rows of the
 * member table with the field counts of the state's structs, so a field added without a row fails
 * there. The second marks the state through that table, resets once and expects no mark to remain;
 * without the first, it could pass while a field missing from the table kept its value.
 */
#include "core/GameLaunch.h"

#include <gtest/gtest.h>

#include "GameLaunchMembers.h"
#include "support/FreshStreetGame.h"

namespace {

using launchmembers::FieldCount;
using launchmembers::Group;

class GameLaunchTest : public testsupport::FreshStreetGame {};

std::size_t RowsOf(Group group) {
    const auto& all = launchmembers::All();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(),
                      [group](const launchmembers::Member& m) { return m.group == group; }));
}

TEST_F(GameLaunchTest, EveryMemberOfTheStateHasARowInTheMemberTable) {
    using S = GameLaunch;
    struct Case {
        Group group;
        std::size_t fields;
    };
    // The profile holds four records' caches of one shape.
    constexpr std::size_t kRecordFields = FieldCount<S::RecordCache<profile::MainData>>();
    const Case cases[] = {
        {Group::gameManager, FieldCount<S::GameManagerState>()},
        {Group::profile, FieldCount<S::ProfileState>() * kRecordFields},
        {Group::content, FieldCount<S::ContentState>()},
        {Group::monetizationController, FieldCount<S::MonetizationControllerState>()},
        {Group::saveStatusIndicator, FieldCount<S::SaveStatusIndicatorState>()},
        {Group::soundStatusNotice, FieldCount<S::SoundStatusNoticeState>()},
        {Group::autoPlayer, FieldCount<S::AutoPlayerState>()},
        {Group::resultPanel, FieldCount<S::ResultPanelState>()},
        {Group::tutorialController, FieldCount<S::TutorialControllerState>()},
        {Group::editCharacterController, FieldCount<S::EditCharacterControllerState>()},
        {Group::dailyRewardsController, FieldCount<S::DailyRewardsControllerState>()},
        {Group::timersHelper, FieldCount<S::TimersHelperState>()},
        {Group::splashScreenImpl, FieldCount<S::SplashScreenImplState>()},
        {Group::finishedGames, FieldCount<S::FinishedGamesState>()},
    };
    // A new part of the state fails here until it gets a case.
    EXPECT_EQ(std::size(cases), FieldCount<S::State>());
    // Four matches the GS_RECORD entries in the table; a fifth record needs another entry there.
    EXPECT_EQ(FieldCount<S::ProfileState>(), 4u);
    for (const Case& c : cases) {
        // An enum class prints no name, so the trace shows the position: 5 is soundStatusNotice.
        SCOPED_TRACE(static_cast<int>(c.group));
        EXPECT_EQ(RowsOf(c.group), c.fields);
    }
}

TEST_F(GameLaunchTest, TheOneResetLeavesNoValueOfTheLastRun) {
    launchmembers::DirtyAll();
    // Proves that each mark took; otherwise the empty list after the reset would mean nothing.
    ASSERT_EQ(launchmembers::Stale().size(), launchmembers::All().size());
    GameLaunch::Reset();
    EXPECT_EQ(launchmembers::Stale(), std::vector<std::string>{});
}

}  // namespace
