/*
 * Checks that ending a street game clears its state completely. The first test compares the member
 * table with the field counts of the state structs, so the second, which dirties and resets
 * whatever the table lists, cannot miss a field that has no row. The third shows that the reset
 * follows from leaving the street scene and not from leaving another one.
 */
#include "street/StreetGame.h"

#include <gtest/gtest.h>

#include "StreetGameMembers.h"
#include "support/FreshStreetGame.h"

namespace {

using streetmembers::FieldCount;
using streetmembers::Group;

class StreetGameTest : public testsupport::FreshStreetGame {
protected:
    // The reset comes before the base teardown, so values that a test wrote to the static street
    // state do not reach the next test.
    void TearDown() override {
        StreetGame::Reset();
        testsupport::FreshStreetGame::TearDown();
    }
};

std::size_t RowsOf(Group group) {
    const auto& all = streetmembers::All();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(),
                      [group](const streetmembers::Member& m) { return m.group == group; }));
}

TEST_F(StreetGameTest, EveryMemberOfTheStateHasARowInTheMemberTable) {
    using S = StreetGame;
    struct Case {
        Group group;
        std::size_t fields;
    };
    const Case cases[] = {
        {Group::gameController, FieldCount<S::GameControllerState>()},
        {Group::gamePoints, FieldCount<S::GamePointsState>()},
        {Group::fartController, FieldCount<S::FartControllerState>()},
        {Group::stealthFartController, FieldCount<S::StealthFartControllerState>()},
        {Group::locationController, FieldCount<S::LocationControllerState>()},
        {Group::mainCharacterController, FieldCount<S::MainCharacterControllerState>()},
        {Group::vehicleController, FieldCount<S::VehicleControllerState>()},
        {Group::sideWalkElementsController, FieldCount<S::SideWalkElementsControllerState>()},
        {Group::subsidiaryCharactersController,
         FieldCount<S::SubsidiaryCharactersControllerState>()},
    };
    // One case per field of the state: a new group added there fails here until it gets its own
    // case.
    EXPECT_EQ(std::size(cases), FieldCount<S::State>());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        EXPECT_EQ(RowsOf(c.group), c.fields);
    }
}

TEST_F(StreetGameTest, TheOneResetLeavesNoValueOfTheLastGame) {
    streetmembers::DirtyAll();
    // Every row has to read as stale before the reset; a row that DirtyAll left at its start value
    // would pass the next check without proving anything.
    ASSERT_EQ(streetmembers::Stale().size(), streetmembers::All().size());
    StreetGame::Reset();
    EXPECT_EQ(streetmembers::Stale(), std::vector<std::string>{});
}

TEST_F(StreetGameTest, OnlyLeavingTheStreetSceneEndsItsGame) {
    // The menus choose the coming game's tutorial flags on their own scenes, after the last
    // street game was left; leaving a menu must keep them.
    FartController::isTutor = true;
    GamePoints::PointsGame = 12;
    StreetGame::SceneLeft("LoadingScene");
    EXPECT_TRUE(FartController::isTutor);
    EXPECT_EQ(GamePoints::PointsGame, 12);
    StreetGame::SceneLeft(StreetGame::kSceneName);
    EXPECT_FALSE(FartController::isTutor);
    EXPECT_EQ(GamePoints::PointsGame, 0);
}

}  // namespace
