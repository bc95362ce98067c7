/*
 * Checks the road traffic: how movers are pooled, drawn by weight, sent along two lanes, counted
 * as cover and caught for a task. A record stays in vehiclesStorage for the whole street and is
 * also listed in vehicles while it is on the road, so most checks compare these two static lists.
 * Tests choose movers, level and flags before Open, then either wait for the timed spawns or call
 * the lane functions themselves and step the frames. Catching joins the parts: it takes a held
 * pointer and a covering car, and the counter rises half a second later.
 */
#include "street/VehicleController.h"

#include <gtest/gtest.h>
#include <ostream>

#include <set>

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/StreetActorsFixture.h"

namespace {

using GameData::Vehicles;
using Kind = audio::AudioEvent::Kind;

// Height is twice the half height 5, width is height times 16/9: 10 * 16 / 9 is about 17.78 units,
// so the view reaches about 8.89 to either side of the centre.
constexpr float kViewWidth = 2 * 5 * 16.0f / 9.0f;  // the default camera

class VehicleControllerTest : public StreetActorsTest {
protected:
    void SetUp() override {
        StreetActorsTest::SetUp();
        street.character = street.sidewalk = street.bystander = false;
        // Movers are drawn at random; a fixed seed gives each test the same sequence on every run.
        engine::Random::InitState(17);
    }

    // New York with only these road movers; no mover comes by itself.
    void OnlyMovers(std::vector<AssetRef<VehicleData>> movers) {
        // The content of location 0 is replaced, so this has to run before Open, which builds the
        // pool from it. Pool order follows the list, and tests rely on that when they index
        // vehiclesStorage.
        UseLocation(0, [&](LocationData& l) { l.vehicleData = movers; });
        // The tutorial flag stops the timed spawns but not the pool, so the road holds just what a
        // test sends by calling AddCarToFirstLane or AddCarToSecondLane.
        VehicleController::isTutor = true;
    }
    // Finds the component in the active scene on each call, without a null check, so it needs an
    // opened street whose "Vehicles" object still exists.
    static VehicleController& Traffic() {
        return *engine::SceneManager::GetActiveScene()
                    .FindObject("Vehicles")
                    ->GetComponent<VehicleController>();
    }
    // A set drops duplicates, so it tells which kinds are on the road and not how many; tests that
    // need the number look at the list itself.
    static std::set<std::string> OnRoad() {
        std::set<std::string> names;
        for (const auto& v : VehicleController::vehicles) names.insert(v->data()->vehicleName);
        return names;
    }
    static void ClearRoad() {
        // Objects are hidden before the list is emptied, as the list is what leads to them here.
        // The records stay in the pool and can be drawn again.
        for (const auto& v : VehicleController::vehicles) v->vehicleObject()->SetActive(false);
        VehicleController::vehicles.clear();
    }
    static const AssetRef<VehicleData> Taxi() { return MoverOf(0, Vehicles::Taxi); }
    static const AssetRef<VehicleData> Bus() { return MoverOf(0, Vehicles::Bus); }
    // A subsidiary has Vehicles::None as its vehicle and is told apart by the second value;
    // isSubsidiary is expected to follow from that None.
    static const AssetRef<VehicleData> Homeless() {
        return MoverOf(0, Vehicles::None, Subsidiaries::Homeless);
    }
    static const AssetRef<VehicleData> Skater() {
        return MoverOf(0, Vehicles::None, Subsidiaries::Skater);
    }
};

TEST_F(VehicleControllerTest, PoolsOneHiddenInstancePerMoverWithItsColliderWidth) {
    Open();
    const auto& movers = Content::Get().locations[0]->vehicleData;
    ASSERT_EQ(VehicleController::vehiclesStorage.size(), movers.size());
    EXPECT_EQ(VehicleController::vehiclesCount, static_cast<int>(movers.size()));
    EXPECT_FALSE(VehicleController::initializing());
    for (std::size_t i = 0; i < movers.size(); ++i) {
        // Storage keeps the order of the location's list, so index i stands for the same mover in
        // both.
        const auto& record = *VehicleController::vehiclesStorage[i];
        EXPECT_EQ(record.data(), movers[i]);
        EXPECT_FALSE(record.vehicleObject()->activeSelf());
        EXPECT_EQ(record.vehicleObject()->parent()->name(), "Vehicles");
        const auto* box = record.vehicleObject()->GetComponent<render::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << movers[i]->vehicleName;
        // The width comes from the collider; the spawn uses it to place the mover fully outside
        // the view.
        EXPECT_EQ(record.width(), box->size.x);
        EXPECT_EQ(record.isSubsidiary(), movers[i]->vehicle == Vehicles::None);
        EXPECT_EQ(record.lane(), 0);
    }
    EXPECT_FLOAT_EQ(Traffic().screenOrthographicWidth, kViewWidth);
}

struct WeightCase {
    const char* name;
    ::GameType type;
    std::vector<AssetRef<TaskData>> tasks;
    std::set<std::string> heavy;  // the movers weighing 2.2
};
void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

class MoverWeights : public VehicleControllerTest,
                     public ::testing::WithParamInterface<WeightCase> {};

TEST_P(MoverWeights, MoversATaskAsksForWeighTwoPointTwo) {
    const WeightCase& c = GetParam();
    Select(c.type, 0, 0, LevelWith(c.tasks));
    Open();
    float previous = 0;
    // Entries hold running totals, so a single weight is the difference to the entry before.
    // Weights 1, 2.2 and 1 are stored as 1, 3.2 and 4.2, and the second one comes back as 3.2 - 1
    // = 2.2. This depends on reading the entries in their stored order.
    for (const auto& entry : Traffic().randomWeight.entries()) {
        const float weight = entry.accumulatedWeight - previous;
        previous = entry.accumulatedWeight;
        const bool heavy = c.heavy.count(entry.item->data()->vehicleName) > 0;
        EXPECT_FLOAT_EQ(weight, heavy ? 2.2f : 1.0f) << entry.item->data()->vehicleName;
    }
}

// The last two cases expect no heavy mover: a sidewalk task names nothing that drives, and in a
// record game even a taxi task leaves the weights at 1.
INSTANTIATE_TEST_SUITE_P(
    Tasks, MoverWeights,
    ::testing::Values(WeightCase{"Taxi",
                                 GameType::Levels,
                                 {StreetActorsTest::MakeTask(Tasks::Vehicle, 3, Vehicles::Taxi)},
                                 {"Taxi"}},
                      WeightCase{"Homeless",
                                 GameType::Levels,
                                 {StreetActorsTest::MakeTask(Tasks::Subsidiary, 2, Vehicles::None,
                                                             Subsidiaries::Homeless)},
                                 {"Homeless"}},
                      WeightCase{"SidewalkTaskOnly",
                                 GameType::Levels,
                                 {StreetActorsTest::MakeTask(Tasks::Sidewalk, 2, Vehicles::None,
                                                             Subsidiaries::None, Sidewalks::Dog)},
                                 {}},
                      WeightCase{"RecordGame",
                                 GameType::Record,
                                 {StreetActorsTest::MakeTask(Tasks::Vehicle, 3, Vehicles::Taxi)},
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleControllerTest, FirstLaneAfterOneSecondSecondLaneAfterThree) {
    UseLocation(0, [](LocationData& l) { l.vehicleData = {Taxi(), Bus()}; });
    Open();
    const auto& lanes = LocationController::vehiclePositionCoefficients;
    while (engine::Time::time < 0.95f) Step();
    EXPECT_TRUE(VehicleController::vehicles.empty());
    // Stepping on from 0.95 s to about 1.05 s brackets the first spawn: the road is empty before
    // it and holds one mover after it.
    StepSeconds(0.1);
    ASSERT_EQ(VehicleController::vehicles.size(), 1u);
    const auto first = VehicleController::vehicles[0];
    // Half the mover plus half the view puts its edge exactly at the border of the view. A mover 4
    // units wide starts at -(2 + 8.89) = -10.89 and ends at 10.89 + 2 = 12.89, so it is out of
    // sight at both ends.
    const float half = first->width() * 0.5f + kViewWidth * 0.5f;
    EXPECT_FLOAT_EQ(first->start.x, -half);
    EXPECT_FLOAT_EQ(first->end.x, half + 2);
    EXPECT_EQ(first->start.y, lanes[0]);
    EXPECT_EQ(first->vehicleObject()->transform.localScale, (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(first->vehicleObject()
                  ->GetComponentInChildren<render::SkeletonAnimation>()
                  ->sortingLayerName,
              "Second Layer Vehicles");
    EXPECT_EQ(Audio().Names(Kind::Sound), std::vector<std::string>{first->data()->vehicleSound});
    // The spawn sound is the newest audio event at this point; further steps before this check
    // could put another one behind it.
    EXPECT_TRUE(Audio().IsPausable(Audio().events().back().handle));

    while (engine::Time::time < 3.05f) Step();
    ASSERT_EQ(VehicleController::vehicles.size(), 2u);
    const auto second = VehicleController::vehicles[1];
    EXPECT_EQ(second->start.y, lanes[1]);
    // The second lane is drawn smaller and on another sorting layer than the first, which makes it
    // look further away.
    EXPECT_EQ(second->vehicleObject()->transform.localScale, (engine::Vec3{0.85f, 0.85f, 0}));
    EXPECT_EQ(second->vehicleObject()
                  ->GetComponentInChildren<render::SkeletonAnimation>()
                  ->sortingLayerName,
              "First Layer Vehicles");
    const VehicleController& traffic = Traffic();
    // After the first spawn each lane has its own waiting time, which has to lie between 5 and 12
    // seconds, both included.
    for (float period : {traffic.firstLanePeriod(), traffic.secondLanePeriod()}) {
        EXPECT_GE(period, 5);
        EXPECT_LE(period, 12);
    }
}

TEST_F(VehicleControllerTest, DrivesAtItsSpeedAndGoesBackToThePoolAtTheEnd) {
    OnlyMovers({Taxi()});
    Open();
    Traffic().AddCarToFirstLane();
    const auto taxi = VehicleController::vehicles.at(0);
    engine::GameObject& object = *taxi->vehicleObject();
    // Sixty steps make one second, so the mover has to be its speed further on than its start.
    Step(60);
    EXPECT_NEAR(object.transform.position().x, taxi->start.x + Taxi()->vehicleSpeed * 1.0f, 1e-3);
    const float seconds = (taxi->end.x - taxi->start.x) / Taxi()->vehicleSpeed;
    // The whole crossing time is added to the second already driven. The mover is therefore due at
    // its end about a second early, and the exact comparison below shows that it stops there
    // instead of overshooting.
    StepSeconds(seconds);
    EXPECT_EQ(object.transform.position(), taxi->end);
    // The removal from the road is checked a little later than the arrival, so allow a few frames
    // between them.
    Step(2);
    EXPECT_TRUE(VehicleController::vehicles.empty());
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(VehicleController::vehiclesStorage.at(0), taxi) << "it stays in the pool";
}

// A kind already on the road, or a second subsidiary, is never drawn; with nothing left
// that may come, the spawn is skipped instead of drawing for ever.
TEST_F(VehicleControllerTest, OneMoverOfAKindAndOneSubsidiaryOnTheRoad) {
    OnlyMovers({Taxi(), Homeless(), Skater()});
    Open();
    // Two movers are the most that fit: the taxi and one of the two subsidiaries. Calls beyond
    // that have to return without adding one, and the loop would hang here if the draw kept
    // looking for a mover.
    for (int i = 0; i < 6; ++i) Traffic().AddCarToFirstLane();
    ASSERT_EQ(VehicleController::vehicles.size(), 2u);
    EXPECT_EQ(OnRoad().count("Taxi"), 1u);
    EXPECT_EQ(std::count_if(VehicleController::vehicles.begin(), VehicleController::vehicles.end(),
                            [](const auto& v) { return v->isSubsidiary(); }),
              1);
}

TEST_F(VehicleControllerTest, OnlySubsidiariesDoNotCoverAFart) {
    OnlyMovers({Homeless(), Taxi()});
    Open();
    EXPECT_FALSE(VehicleController::isCarOnRoad());
    for (int i = 0; i < 20 && OnRoad().count("Homeless") == 0; ++i) {
        ClearRoad();
        Traffic().AddCarToFirstLane();
    }
    ClearRoad();
    // The record is put on the road by hand, which keeps the case independent of what the random
    // draw brought.
    VehicleController::vehicles.push_back(VehicleController::vehiclesStorage[0]);  // Homeless
    EXPECT_FALSE(VehicleController::isCarOnRoad());
    const auto& taxi = VehicleController::vehiclesStorage[1];
    // Objects in the pool are inactive and stand wherever they last were, so the taxi is both
    // activated and moved into view before it can cover.
    taxi->vehicleObject()->SetActive(true);
    taxi->vehicleObject()->transform.SetPosition({0, 0, 0});  // in the middle of the view
    VehicleController::vehicles.push_back(taxi);
    EXPECT_TRUE(VehicleController::isCarOnRoad());
}

// A car covers only while the player can see at least half of it: not while it drives in
// from beyond the left edge (an arrow announces it then), not once it is leaving past the
// right one. The time left that the cover badge counts down ends on the very frame the
// cover does, also when a second car takes over before the first has gone.
TEST_F(VehicleControllerTest, ACarCoversWhileInViewAndTheCoverLeftCountsDownToItsEnd) {
    struct Case {
        const char* name;
        float secondCarAfter;  // seconds after the first spawn; below 0: no second car
    };
    const Case cases[] = {{"one car", -1}, {"a second car overlapping the first", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case brings the fixture up here and down at the end of the loop, so the second one
        // starts with a fresh street and an empty road.
        SetUp();
        OnlyMovers({Taxi(), Bus()});
        Open();
        Traffic().AddCarToFirstLane();
        Step();
        ASSERT_EQ(VehicleController::vehicles.size(), 1u);
        // One step after the spawn the car's centre is still left of about -8.89, so it is
        // announced as coming on its own lane but gives no cover yet.
        const float halfView = Traffic().screenOrthographicWidth / 2;
        EXPECT_LT(VehicleController::vehicles[0]->vehicleObject()->transform.position().x,
                  -halfView);
        EXPECT_FALSE(VehicleController::isCarOnRoad()) << "still beyond the left edge";
        EXPECT_TRUE(VehicleController::CarComingOnLane(0));
        EXPECT_FALSE(VehicleController::CarComingOnLane(1));

        // Counted in frames, with -1 meaning not seen yet. coverFrom is the first covered frame
        // and coverTo the first uncovered one after it.
        int frame = 0, coverFrom = -1, coverTo = -1;
        float predictedEnd = -1;
        bool secondSent = false;
        // Runs on after the cover has ended until the road is empty too; the limit of 600 frames,
        // or 10 seconds, keeps a car that never leaves from blocking the test.
        while (frame < 60 * 10 && (coverTo < 0 || !VehicleController::vehicles.empty())) {
            // For 1.5 seconds the second car is sent once frame 90 is reached, while the first is
            // still on its way.
            if (!secondSent && c.secondCarAfter >= 0 && frame >= c.secondCarAfter * 60) {
                Traffic().AddCarToSecondLane();
                secondSent = true;
            }
            Step();
            ++frame;
            const bool covered = VehicleController::isCarOnRoad();
            if (covered && coverFrom < 0) {
                coverFrom = frame;
            }
            // Once every car of the case is on the road, the time left is known.
            const bool allSent = c.secondCarAfter < 0 || secondSent;
            // Taken once, on the first covered frame with all cars sent. A prediction made earlier
            // could not include the second car.
            if (covered && allSent && predictedEnd < 0) {
                // Seconds left become a frame number: 2 seconds left on frame 100 predict the end
                // at 100 + 2 * 60 = 220.
                predictedEnd =
                    static_cast<float>(frame) + VehicleController::CoverSecondsLeft() * 60;
            }
            if (!covered && coverFrom >= 0 && coverTo < 0) coverTo = frame;
            if (covered) {
                for (const auto& v : VehicleController::vehicles) {
                    if (!VehicleController::Covers(*v)) continue;
                    // A centre within half the view of the middle means that at least half of the
                    // car can be seen.
                    EXPECT_LE(std::abs(v->vehicleObject()->transform.position().x), halfView);
                }
            }
        }
        ASSERT_GT(coverFrom, 0);
        ASSERT_GT(coverTo, coverFrom);
        EXPECT_LE(coverFrom, 36) << "a car is in view within about half a second";
        // A gap between the two cars would set coverTo early and miss the prediction, so this also
        // proves that the cover is unbroken. The 1.5 frames allow for rounding to whole frames.
        EXPECT_NEAR(static_cast<float>(coverTo), predictedEnd, 1.5f);
        EXPECT_EQ(VehicleController::CoverSecondsLeft(), 0);
        TearDown();
    }
}

TEST_F(VehicleControllerTest, CatchCountsHalfASecondLaterOncePerRun) {
    OnlyMovers({Taxi()});
    Select(GameType::Levels, 0, 0, LevelWith({MakeTask(Tasks::Vehicle, 2, Vehicles::Taxi)}));
    Open();
    Traffic().AddCarToFirstLane();
    // The car starts out of view, so the hold begins only once it covers; 60 steps are the most
    // this waits.
    for (int i = 0; i < 60 && !VehicleController::isCarOnRoad(); ++i) Step();
    FartController::_isPointerDown = true;
    Step();
    EXPECT_TRUE(VehicleController::vehicles[0]->caught);
    // The catch is marked at once, but the counter waits half a second: it is still 0 after about
    // 0.4 s and has risen after about 0.6 s.
    StepSeconds(0.4);
    EXPECT_EQ(GameManager::VehiclesCaught(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(GameManager::VehiclesCaught(), 1);
    // The pointer stays down all the while, so a catch that could repeat within one run would show
    // up here as a higher count.
    StepSeconds(2);
    EXPECT_EQ(GameManager::VehiclesCaught(), 1) << "once per run";
}

TEST_F(VehicleControllerTest, NothingIsCaughtWithoutAHoldOrWithoutCover) {
    OnlyMovers({Homeless(), Taxi()});
    Select(GameType::Levels, 0, 0,
           LevelWith({MakeTask(Tasks::Subsidiary, 1, Vehicles::None, Subsidiaries::Homeless)}));
    Open();
    // The three stages differ in one condition at a time: a hold without cover, cover without a
    // hold, then both. Only the last catches the subsidiary, although it is on the road
    // throughout.
    VehicleController::vehicles.push_back(VehicleController::vehiclesStorage[0]);
    VehicleController::vehiclesStorage[0]->vehicleObject()->SetActive(true);
    FartController::_isPointerDown = true;  // only the subsidiary: no cover
    StepSeconds(1);
    EXPECT_FALSE(VehicleController::vehiclesStorage[0]->caught);
    FartController::_isPointerDown = false;
    ParkCar();
    StepSeconds(1);
    EXPECT_FALSE(VehicleController::vehiclesStorage[0]->caught);
    FartController::_isPointerDown = true;
    // One second covers the half second between the catch and its count, so the counter can be
    // read right away.
    StepSeconds(1);
    EXPECT_TRUE(VehicleController::vehiclesStorage[0]->caught);
    EXPECT_EQ(GameManager::SubsidiariesCaught(), 1);
}

TEST_F(VehicleControllerTest, RecordGameCatchesNothingButCarsStillCover) {
    OnlyMovers({Taxi()});
    Open();
    Traffic().AddCarToFirstLane();
    FartController::_isPointerDown = true;
    StepSeconds(1);
    EXPECT_TRUE(VehicleController::isCarOnRoad());
    // Cover and catching are separate: the same car on the same frame hides the player but is not
    // marked as caught.
    EXPECT_FALSE(VehicleController::vehicles[0]->caught);
    EXPECT_EQ(GameManager::VehiclesCaught(), 0);
}

TEST_F(VehicleControllerTest, AFulfilledKindNoLongerComesOthersDo) {
    OnlyMovers({Taxi(), Bus()});
    Select(GameType::Levels, 0, 0, LevelWith({MakeTask(Tasks::Vehicle, 1, Vehicles::Taxi)}));
    Open();
    // Set after Open, because opening the street puts the counters back to 0. One catch fulfils
    // the task for one taxi.
    GameManager::SetVehiclesCaught(1);
    EXPECT_TRUE(Traffic().CheckCompletedTask(*VehicleController::vehiclesStorage[0]));
    EXPECT_FALSE(Traffic().CheckCompletedTask(*VehicleController::vehiclesStorage[1]));
    // Clearing the road lets both kinds compete again in each round. An unfulfilled taxi would
    // weigh 2.2 against 1 for the bus and win about 69 percent of the draws, so twenty rounds with
    // only the bus are no accident.
    for (int i = 0; i < 20; ++i) {
        ClearRoad();
        Traffic().AddCarToFirstLane();
        EXPECT_EQ(OnRoad(), std::set<std::string>{"Bus"});
    }
}

// The counters are totals: the first task of the level that the mover matches decides which.
TEST_F(VehicleControllerTest, AMoverMatchingTwoTasksRaisesOnlyTheFirstOnesCounter) {
    OnlyMovers({Homeless()});
    Select(GameType::Levels, 0, 0,
           LevelWith({MakeTask(Tasks::Vehicle, 5, Vehicles::None),
                      MakeTask(Tasks::Subsidiary, 5, Vehicles::None, Subsidiaries::Homeless)}));
    Open();
    Traffic().AddCarToFirstLane();
    // The homeless gives no cover by itself, and without cover nothing could be caught.
    ParkCar();
    FartController::_isPointerDown = true;
    StepSeconds(1);
    EXPECT_EQ(GameManager::VehiclesCaught(), 1);
    EXPECT_EQ(GameManager::SubsidiariesCaught(), 0);
}

TEST_F(VehicleControllerTest, CountersStartAtZeroAndACatchLeftBehindIsNotCounted) {
    // Values other than 0 are set beforehand, so the zeros after Open can only come from opening
    // the street.
    GameManager::SetVehiclesCaught(5);
    GameManager::SetSubsidiariesCaught(4);
    OnlyMovers({Taxi()});
    Select(GameType::Levels, 0, 0, LevelWith({MakeTask(Tasks::Vehicle, 2, Vehicles::Taxi)}));
    Open();
    EXPECT_EQ(GameManager::VehiclesCaught(), 0);
    EXPECT_EQ(GameManager::SubsidiariesCaught(), 0);
    Traffic().AddCarToFirstLane();
    FartController::_isPointerDown = true;
    Step();
    engine::GameObject::Destroy(&Traffic().gameObject());  // the street goes within 0.5 s
    StepSeconds(1);
    EXPECT_EQ(GameManager::VehiclesCaught(), 0);
    // The road list is static and would outlive the street; it has to be empty once the traffic
    // object is gone.
    EXPECT_TRUE(VehicleController::vehicles.empty());
}

TEST_F(VehicleControllerTest, TutorialBuildsThePoolButSendsNothing) {
    VehicleController::isTutor = true;
    Open();
    // Long enough for both lanes, whose first movers would otherwise come after one and three
    // seconds.
    StepSeconds(15);
    EXPECT_FALSE(VehicleController::vehiclesStorage.empty());
    EXPECT_TRUE(VehicleController::vehicles.empty());
}

TEST_F(VehicleControllerTest, WithoutACameraThereIsNoTraffic) {
    street.camera = false;
    Open();
    // Setup stops before the pool is built and the flag stays set, so code that waits for it to
    // clear would keep waiting.
    EXPECT_TRUE(VehicleController::initializing());
    EXPECT_TRUE(VehicleController::vehiclesStorage.empty());
    EXPECT_TRUE(engine::Log::Contains("VehicleController - no main camera: no traffic",
                                      engine::LogLevel::Error));
    // Past the first spawn times of both lanes, so missing timers and not a short wait explain the
    // empty road.
    StepSeconds(5);
    EXPECT_TRUE(VehicleController::vehicles.empty());
}

}  // namespace
