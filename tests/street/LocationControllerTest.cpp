/*
 * Checks what opening the street publishes from the selected chapter's location data and which
 * scenery it builds. A test picks a chapter with Select, may replace the list in street.locations,
 * and then calls Open; the results are read from the statics of LocationController and from the
 * captured log. Those statics outlive a game, so the failed-check tests open the street twice and
 * compare copies taken after each opening. Select and any change of the data have to come before
 * the Open they are meant for.
 */
#include "street/LocationController.h"

#include <gtest/gtest.h>
#include <ostream>

#include "core/content/Content.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "street/StreetActorsFixture.h"

namespace {

using engine::Log;
using engine::LogLevel;

class LocationControllerTest : public StreetActorsTest {
protected:
    // Turns off the other actors after the base set-up and before any test calls Open, so the
    // tests here look at the location alone.
    void SetUp() override {
        StreetActorsTest::SetUp();
        street.character = street.vehicles = street.sidewalk = street.bystander = false;
    }
};

TEST_F(LocationControllerTest, PublishesTheSelectedChaptersLocationAndBuildsItsScenery) {
    Select(GameType::Record, 1);
    Open();
    const auto& dakar = *Content::Get().locations[1];
    EXPECT_FALSE(LocationController::initializing());
    EXPECT_EQ(LocationController::GetLocationName(), "Dakar");
    // Places are told apart by index: in mainCharactersPosition 0 is the player and 1 the
    // bystander, and in mainLocationElementsPositions 1 is the road.
    EXPECT_EQ(LocationController::positionMainCharacter, dakar.mainCharactersPosition[0]);
    EXPECT_EQ(LocationController::positionSubsidiaryCharacter, dakar.mainCharactersPosition[1]);
    EXPECT_EQ(LocationController::vehicleData.size(), dakar.vehicleData.size());
    EXPECT_EQ(LocationController::GetVehiclePositionCoefficients(), dakar.vehicleLanesCoefficients);
    EXPECT_EQ(LocationController::GetsSidewalkPosition(), dakar.sidewalkCoefficient);
    ASSERT_NE(LocationController::BuiltRoad(), nullptr);
    EXPECT_EQ(LocationController::BuiltRoad()->transform.position(),
              dakar.mainLocationElementsPositions[1]);
    EXPECT_EQ(LocationController::BuiltRoad()->name(), "Location.Dakar.Road");
    EXPECT_EQ(Log::Count("LocationController"), 0u);
}

// Sorting orders expected for one chapter; a higher number is drawn in front. Chapter 0 has the
// background at -8 behind the road at -7, while chapters 2 to 4 put the road one step below the
// background.
struct OrderCase {
    int chapter;
    int background, road, sidewalk;
};
// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// messages.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << "chapter " << c.chapter;
}

class SceneryOrder : public LocationControllerTest,
                     public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SceneryOrder, FollowsTheLocationType) {
    const OrderCase c = GetParam();
    Select(GameType::Record, c.chapter);
    Open();
    auto order = [](engine::GameObject* built) {
        return built->GetComponent<render::SpriteRenderer>()->sortingOrder;
    };
    EXPECT_EQ(order(LocationController::BuiltBackground()), c.background);
    EXPECT_EQ(order(LocationController::BuiltRoad()), c.road);
    EXPECT_EQ(order(LocationController::BuiltSidewalk()), c.sidewalk);
}

// The Airport draws its road behind its background.
INSTANTIATE_TEST_SUITE_P(Locations, SceneryOrder,
                         ::testing::Values(OrderCase{0, -8, -7, -6}, OrderCase{1, -8, -7, -6},
                                           OrderCase{2, -8, -9, -7}, OrderCase{3, -7, -8, -6},
                                           OrderCase{4, -7, -8, -6}));

// The statics a failed check must leave as the game before had them.
struct Snapshot {
    std::string name;
    AssetRef<engine::ObjectTemplate> background, road, sidewalk;
    engine::Vec3 roadPlace, player;
    std::vector<AssetRef<VehicleData>> movers;
    std::vector<AssetRef<SidewalkElementData>> elements;
    std::vector<float> lanes;

    // The values are matched to the fields by position, so the order here must follow the
    // declarations above. Background, road and sidewalk share one type, as do the two positions,
    // and swapping them would still compile.
    static Snapshot Take() {
        using L = LocationController;
        return {L::locationName,     L::locationBackground,   L::locationRoad,
                L::locationSidewalk, L::positionLocationRoad, L::positionMainCharacter,
                L::vehicleData,      L::sidewalkElementsData, L::vehiclePositionCoefficients};
    }
};

struct CheckCase {
    const char* name;
    std::function<void(LocationData&)> spoil;
    const char* line;
    std::function<bool(const Snapshot& before, const Snapshot& now)> kept;
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedCheck : public LocationControllerTest,
                    public ::testing::WithParamInterface<CheckCase> {};

// Each failed check writes its one line and keeps the statics of the game before; the
// other checks still take the new location's values.
TEST_P(FailedCheck, LogsItsLineAndKeepsTheEarlierValues) {
    const CheckCase& c = GetParam();
    Open();  // an earlier game in New York
    const Snapshot before = Snapshot::Take();

    // Dakar, placed apart from New York so that kept values show
    street.locations = {LocationOf(1, [&c](LocationData& l) {
        l.mainLocationElementsPositions[1].y -= 0.5f;
        l.mainCharactersPosition[0].x += 1;
        l.vehicleLanesCoefficients[0] -= 0.1f;
        // The fault comes last because the lines above index into the lists: clearing
        // vehicleLanesCoefficients first would leave no element 0 to change.
        c.spoil(l);
    })};
    // The list now holds Dakar alone, so it is selected as chapter 0.
    Select(GameType::Record, 0);
    // Drops the lines of the first opening, so the counts below cover the second one only.
    Log::ClearCapture();
    Open();
    EXPECT_EQ(Log::Count(c.line), 1u) << c.line;
    EXPECT_TRUE(Log::Contains(c.line, LogLevel::Error));
    // The prefix matches the line of any check, so a second failing check would make this count 2.
    EXPECT_EQ(Log::Count("LocationController - "), 1u) << "only the one failed check";
    EXPECT_FALSE(LocationController::initializing());
    const Snapshot now = Snapshot::Take();
    EXPECT_TRUE(c.kept(before, now));
    EXPECT_EQ(now.name, std::string(c.name) == "name" ? before.name : "Dakar")
        << "the checks that passed took the new location's values";
}

// Each expected line ends with the value its condition had. The name check asks whether the text
// is empty and so fails on True; the others state what must hold and fail on False.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailedCheck,
    ::testing::Values(
        CheckCase{"name", [](LocationData& l) { l.locationName.clear(); },
                  "LocationController - string.IsNullOrEmpty(locationData.locationName) - True",
                  [](const Snapshot& b, const Snapshot& n) { return n.name == b.name; }},
        CheckCase{"templates", [](LocationData& l) { l.locationTemplates.pop_back(); },
                  "LocationController - locationData.LocationTemplates.Length == 3 - False",
                  [](const Snapshot& b, const Snapshot& n) {
                      // The length check guards the three templates together: with two left, none
                      // is taken, not even the intact ones.
                      return n.background == b.background && n.road == b.road &&
                             n.sidewalk == b.sidewalk;
                  }},
        CheckCase{"road", [](LocationData& l) { l.locationTemplates[1] = nullptr; },
                  "LocationController - locationData.LocationTemplates[1] != null - False",
                  [](const Snapshot& b, const Snapshot& n) {
                      // Here the length is still 3 and one entry is null, so only the road stays
                      // as it was while the background is replaced.
                      return n.road == b.road && n.background != b.background;
                  }},
        CheckCase{"places", [](LocationData& l) { l.mainLocationElementsPositions.pop_back(); },
                  "LocationController - locationData.mainLocationElementsPositions.Length == 3 - "
                  "False",
                  [](const Snapshot& b, const Snapshot& n) { return n.roadPlace == b.roadPlace; }},
        CheckCase{"characters", [](LocationData& l) { l.mainCharactersPosition.pop_back(); },
                  "LocationController - locationData.MainCharactersPosition.Length == 2 - False",
                  [](const Snapshot& b, const Snapshot& n) { return n.player == b.player; }},
        CheckCase{"movers", [](LocationData& l) { l.vehicleData.clear(); },
                  "LocationController - locationData.vehicleData.Length > 0 - False",
                  [](const Snapshot& b, const Snapshot& n) { return n.movers == b.movers; }},
        CheckCase{"elements", [](LocationData& l) { l.sidewalkElementsData.clear(); },
                  "LocationController - locationData.sidewalkElementsData.Length > 0 - False",
                  [](const Snapshot& b, const Snapshot& n) { return n.elements == b.elements; }},
        CheckCase{"lanes", [](LocationData& l) { l.vehicleLanesCoefficients.clear(); },
                  "LocationController - locationData.vehiclePositionCoefficients.Length > 0 - "
                  "False",
                  [](const Snapshot& b, const Snapshot& n) { return n.lanes == b.lanes; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The type is looked at only once the scenery stands, so an unknown one leaves all three objects
// built. None appears in the log as its number, 5.
TEST_F(LocationControllerTest, UnknownLocationTypeStopsAfterBuildingTheScenery) {
    street.locations = {
        LocationOf(0, [](LocationData& l) { l.locationType = LocationType::None; })};
    Open();
    EXPECT_TRUE(Log::Contains("location type 5 is not a known location", LogLevel::Error));
    EXPECT_NE(LocationController::BuiltBackground(), nullptr);
    EXPECT_NE(LocationController::BuiltRoad(), nullptr);
    EXPECT_NE(LocationController::BuiltSidewalk(), nullptr);
}

TEST_F(LocationControllerTest, NoLocationForTheChapterBuildsNothingAndNeverRaisesTheFlag) {
    street.locations = {LocationOf(0)};
    // The list has one entry, so index 3 lies past its end.
    Select(GameType::Record, 3);
    Open();
    EXPECT_FALSE(LocationController::initializing());
    EXPECT_EQ(LocationController::BuiltRoad(), nullptr);
    EXPECT_TRUE(Log::Contains("LocationController - no location for chapter 3", LogLevel::Error));
}

}  // namespace
