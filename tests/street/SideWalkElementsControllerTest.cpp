/*
 * Plays short street games with the pavement as the main actor and reads the controller's shared
 * static lists and flags after a counted number of frames. A test first shapes the street with the
 * level, the location's elements or flags, then calls Open, because the pavement takes these in
 * while it is built. WalkAt then puts a chosen element in place of the timed send-outs, Hold
 * supplies a held fart under cover, and Step lets the controller decide. The parameterised suites
 * vary one rule each: the weights, the edges of the catch zone, what counts as cover, and which
 * kinds walk on after a reaction.
 */
#include "street/SideWalkElementsController.h"

#include <gtest/gtest.h>
#include <ostream>

#include "core/GameManager.h"
#include "platform/engine/Random.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/StreetActorsFixture.h"

namespace {

using Kind = audio::AudioEvent::Kind;
using Sidewalk = SideWalkElementsController::Sidewalk;
// Comes to about 17.78 units, so half the view is 8.89; an element starts and ends half its own
// width beyond that.
constexpr float kViewWidth = 2 * 5 * 16.0f / 9.0f;

class SideWalkElementsControllerTest : public StreetActorsTest {
protected:
    // The base set-up has to run first, since it installs the content and selects a game. The
    // actors switched off here stay out of the scene that Open builds, and the fixed seed makes
    // the random picks repeat from run to run.
    void SetUp() override {
        StreetActorsTest::SetUp();
        street.character = street.vehicles = street.bystander = false;
        engine::Random::InitState(23);
    }

    // New York's pavement with only these elements.
    void OnlyElements(std::vector<AssetRef<SidewalkElementData>> elements) {
        // Works on a copy of chapter 0's location and takes effect only at the next Open. A second
        // call starts again from the content, so the earlier list is gone.
        UseLocation(0, [&](LocationData& l) { l.sidewalkElementsData = elements; });
    }
    // Looks the component up on each call, so after a second Open it gives the new street's
    // pavement. It needs an open street, as the results of the lookup are used without a test for
    // null.
    static SideWalkElementsController& Pavement() {
        return *engine::SceneManager::GetActiveScene()
                    .FindObject("Sidewalk")
                    ->GetComponent<SideWalkElementsController>();
    }
    // Sends the element of `kind` out by hand and stands it at `x`; no more come by themselves.
    static Sidewalk& WalkAt(::Sidewalks kind, float x) {
        // Without this the timed send-out could add another element in the middle of a test that
        // counts on exactly the ones it placed.
        Pavement().CancelInvoke();
        for (const auto& record : SideWalkElementsController::sidewalksStorage) {
            if (record->elementData()->sidewalk != kind) continue;
            record->elementObject()->SetActive(true);
            record->elementObject()->transform.SetPosition({x, record->elementStart().y, 0});
            // The element may be out already, and a second entry would make the list hold the same
            // walk twice.
            if (std::find(SideWalkElementsController::elements.begin(),
                          SideWalkElementsController::elements.end(),
                          record) == SideWalkElementsController::elements.end())
                SideWalkElementsController::elements.push_back(record);
            // The reference is to the pooled record itself, not to a list slot, so it outlives
            // later growth of `elements`. It is good for the current street only.
            return *record;
        }
        // A wrong kind ends the test here, with a reason, instead of handing back a reference to
        // nothing.
        throw std::runtime_error("no such element in the pool");
    }
    static float X(const Sidewalk& s) { return s.elementObject()->transform.position().x; }
    static float Player() { return LocationController::positionMainCharacter.x; }
    // Sets the button's state directly, without a pointer event. Both halves are needed: the Cover
    // cases show that neither a held button nor a car is enough alone.
    static void Hold() {
        FartController::_isPointerDown = true;
        ParkCar();
    }
    // The entries store running totals, so each weight is the difference from the entry before.
    // Totals of 1, 2, 3.2 and 4.4 give back 1, 1, 1.2 and 1.2.
    static std::vector<float> Weights() {
        std::vector<float> weights;
        float previous = 0;
        for (const auto& entry : Pavement().randomWeight.entries()) {
            weights.push_back(entry.accumulatedWeight - previous);
            previous = entry.accumulatedWeight;
        }
        return weights;
    }
};

// Open steps at most 62 frames, about one second, which is before the first send-out at three
// seconds; that is why every element must still be hidden here.
TEST_F(SideWalkElementsControllerTest, PoolsEachElementHiddenWithItsWalkAcrossTheView) {
    Open();
    const auto& elements = Content::Get().locations[0]->sidewalkElementsData;
    ASSERT_EQ(SideWalkElementsController::sidewalksStorage.size(), elements.size());
    EXPECT_FALSE(SideWalkElementsController::initializing());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Sidewalk& s = *SideWalkElementsController::sidewalksStorage[i];
        EXPECT_EQ(s.elementData(), elements[i]);
        EXPECT_FALSE(s.elementObject()->activeSelf());
        const float size = s.elementObject()->GetComponent<render::BoxCollider2D>()->size.x;
        EXPECT_FLOAT_EQ(s.elementEnd().x, kViewWidth * 0.5f + size * 0.5f);
        EXPECT_FLOAT_EQ(s.elementStart().x, -s.elementEnd().x);
        EXPECT_EQ(s.elementStart().y, LocationController::sidewalkPositions);
    }
}

// Created before the location builder, the pavement still takes this game's character place.
TEST_F(SideWalkElementsControllerTest, CatchZoneComesFromThePlaceTheBuilderSet) {
    // A pavement that read the place too early would put the start of its zone at 39, far from the
    // place the content gives.
    LocationController::positionMainCharacter = {40, -3, 0};  // left from an earlier game
    street.sidewalkBeforeLocation = true;
    Open();
    const float x = Content::Get().locations[0]->mainCharactersPosition[0].x;
    // The zone is not symmetrical: it reaches 1 unit to the left of the character and 1.6 to the
    // right, 2.6 in all.
    EXPECT_FLOAT_EQ(SideWalkElementsController::CatchZoneStart.x, x - 1);
    EXPECT_FLOAT_EQ(SideWalkElementsController::CatchZoneEnd.x, x + 1.6f);
}

// One game and the weights it should lead to, in the order of the location's list.
struct WeightCase {
    const char* name;
    ::GameType type;
    std::vector<AssetRef<TaskData>> tasks;
    std::vector<float> weights;  // New York: Dog, Cat, Pigeon, Racoon
};
// Lets a failing case print its name in place of the raw bytes of the struct.
void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

class ElementWeights : public SideWalkElementsControllerTest,
                       public ::testing::WithParamInterface<WeightCase> {};

// From the first element of the task's kind on, the location's list weighs 1.2.
TEST_P(ElementWeights, FollowTheTasksKind) {
    // The game is selected before Open because the weights are worked out while the pavement is
    // built.
    const WeightCase& c = GetParam();
    Select(c.type, 0, 0, LevelWith(c.tasks));
    Open();
    EXPECT_EQ(Weights(), c.weights);
}

// Made during static initialisation, before any SetUp has loaded content. That works because
// MakeTask only fills in a new TaskData and asks Content for nothing.
const auto kPigeon = StreetActorsTest::MakeTask(Tasks::Sidewalk, 2, GameData::Vehicles::None,
                                                Subsidiaries::None, Sidewalks::Pigeon);
const auto kDog = StreetActorsTest::MakeTask(Tasks::Sidewalk, 2, GameData::Vehicles::None,
                                             Subsidiaries::None, Sidewalks::Dog);

// Pigeon is third in the list, so Dog and Cat keep 1 while Pigeon and Racoon get 1.2. Dog is
// first, so all four are raised. A vehicle task, or a record game with a pigeon task, leaves the
// weights even.
INSTANTIATE_TEST_SUITE_P(
    Tasks, ElementWeights,
    ::testing::Values(WeightCase{"Pigeon", GameType::Levels, {kPigeon}, {1, 1, 1.2f, 1.2f}},
                      WeightCase{"Dog", GameType::Levels, {kDog}, {1.2f, 1.2f, 1.2f, 1.2f}},
                      WeightCase{
                          "NoSidewalkTask",
                          GameType::Levels,
                          {StreetActorsTest::MakeTask(Tasks::Vehicle, 2, GameData::Vehicles::Taxi)},
                          {1, 1, 1, 1}},
                      WeightCase{"RecordGame", GameType::Record, {kPigeon}, {1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideWalkElementsControllerTest, SendsOneOutEveryFifteenSecondsFirstAfterThree) {
    Open();
    while (engine::Time::time < 2.95f) Step();
    // Checked just short of three seconds; the six frames that follow carry the clock past it.
    EXPECT_TRUE(SideWalkElementsController::elements.empty());
    StepSeconds(0.1);
    ASSERT_EQ(SideWalkElementsController::elements.size(), 1u);
    const Sidewalk& first = *SideWalkElementsController::elements[0];
    EXPECT_TRUE(first.elementObject()->activeSelf());
    auto* skeleton = first.elementObject()->GetComponentInChildren<render::SkeletonAnimation>();
    EXPECT_EQ(skeleton->sortingLayerName, "Other Level Background Items");
    EXPECT_EQ(skeleton->animation().lastAnimationName(), "idle");
    // Compares the whole list of sounds, so any other sound made up to now would fail the test
    // too.
    EXPECT_EQ(Audio().Names(Kind::Sound),
              std::vector<std::string>{first.elementData()->elementSound});
    EXPECT_GT(X(first), first.elementStart().x) << "it walks";
    // Six frames are 0.1 seconds of walking; 0.12 leaves room for one frame more but not for a
    // jump.
    EXPECT_LE(X(first), first.elementStart().x + first.elementData()->elementSpeed * 0.12f);
    while (engine::Time::time < 18.05f) Step();
    // The second send-out is due at 18 seconds, 15 after the first, and is seen here by its sound.
    EXPECT_EQ(Audio().Count(Kind::Sound), 2u);
}

// The outer cases lie only 0.02 beyond the edges at -1 and 1.6, so a bound that is moved or made
// exclusive shows up.
struct ZoneCase {
    float offset;  // from the character
    bool startled;
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << "offset " << c.offset;
}

class CatchZone : public SideWalkElementsControllerTest,
                  public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CatchZone, BoundsAreIncluded) {
    OnlyElements({ElementOf(0, Sidewalks::Dog)});
    Open();
    // Only one frame is played after this, because the dog walks to the right and more frames
    // could carry it from -1.02 over the left edge.
    Sidewalk& dog = WalkAt(Sidewalks::Dog, Player() + GetParam().offset);
    Hold();
    Step();
    EXPECT_EQ(dog.react, GetParam().startled);
}

INSTANTIATE_TEST_SUITE_P(Edges, CatchZone,
                         ::testing::Values(ZoneCase{-1.0f, true}, ZoneCase{1.6f, true},
                                           ZoneCase{0.0f, true}, ZoneCase{-1.02f, false},
                                           ZoneCase{1.62f, false}));

// `held` is the button; `car` and `subsidiary` choose what stands on the road, and with both false
// the road is empty.
struct CoverCase {
    const char* name;
    bool held;
    bool car;
    bool subsidiary;
    bool startled;
};
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class Cover : public SideWalkElementsControllerTest,
              public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Cover, StartlesOnlyAHeldFartUnderACar) {
    const CoverCase& c = GetParam();
    OnlyElements({ElementOf(0, Sidewalks::Dog)});
    Open();
    Sidewalk& dog = WalkAt(Sidewalks::Dog, Player());
    // Set apart from the car, unlike in Hold, so that each half can be missing.
    FartController::_isPointerDown = c.held;
    if (c.car) ParkCar();
    if (c.subsidiary) {
        ParkCar();
        // Swaps the car just parked for a mover with the same place, data and object whose last
        // flag is true. The arguments are read from the old record before the assignment lets go
        // of it.
        auto& parked = VehicleController::vehicles.back();
        parked = std::make_shared<VehicleController::Vehicle>(0, parked->start, parked->end, 0.0f,
                                                              0.0f, parked->data(),
                                                              parked->vehicleObject(), false, true);
    }
    Step();
    EXPECT_EQ(dog.react, c.startled);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cover,
                         ::testing::Values(CoverCase{"HeldUnderACar", true, true, false, true},
                                           CoverCase{"NotHeld", false, true, false, false},
                                           CoverCase{"NoMover", true, false, false, false},
                                           CoverCase{"OnlyASubsidiary", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// `walksOn` tells whether the element returns to its walk after the reaction or is hidden and
// taken off the list.
struct ReactionCase {
    int chapter;
    ::Sidewalks kind;
    bool walksOn;
};
void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << EnumName(c.kind) << " in chapter " << c.chapter;
}

class Reaction : public SideWalkElementsControllerTest,
                 public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reaction, FenecPigAndRosterWalkOnOthersLeave) {
    const ReactionCase c = GetParam();
    // Leaves the chapter's pavement with the one kind under test, so the list size below can only
    // be 0 or 1.
    UseLocation(c.chapter,
                [&](LocationData& l) { l.sidewalkElementsData = {ElementOf(c.chapter, c.kind)}; });
    Select(GameType::Record, c.chapter);
    Open();
    Sidewalk& element = WalkAt(c.kind, Player());
    Hold();
    Step();
    ASSERT_TRUE(element.react);
    EXPECT_TRUE(SideWalkElementsController::isReactionProccess);
    // Long enough for the reaction to finish for every kind in the table.
    StepSeconds(1.5);
    EXPECT_FALSE(SideWalkElementsController::isReactionProccess);
    EXPECT_EQ(element.elementObject()->activeSelf(), c.walksOn);
    EXPECT_EQ(SideWalkElementsController::elements.size(), c.walksOn ? 1u : 0u);
    if (c.walksOn) {
        // Measured after the reaction, so the distance gained in ten frames is new walking and not
        // the rest of the old.
        const float before = X(element);
        Step(10);
        EXPECT_GT(X(element), before) << "it walks on";
        EXPECT_EQ(element.elementObject()
                      ->GetComponentInChildren<render::SkeletonAnimation>()
                      ->animation()
                      .lastAnimationName(),
                  "idle");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reaction,
                         ::testing::Values(ReactionCase{1, Sidewalks::Fenec, true},
                                           ReactionCase{3, Sidewalks::Pig, true},
                                           ReactionCase{3, Sidewalks::Roster, true},
                                           ReactionCase{0, Sidewalks::Dog, false},
                                           ReactionCase{0, Sidewalks::Pigeon, false},
                                           ReactionCase{1, Sidewalks::Snake, false}));

TEST_F(SideWalkElementsControllerTest, ReactsAndCountsOncePerWalkHalfASecondLater) {
    UseLocation(1,
                [](LocationData& l) { l.sidewalkElementsData = {ElementOf(1, Sidewalks::Fenec)}; });
    // The objective of 5 keeps the task open after one catch, so the count does not stop at 1
    // merely because the task is done.
    Select(GameType::Levels, 1, 0,
           LevelWith({MakeTask(Tasks::Sidewalk, 5, GameData::Vehicles::None, Subsidiaries::None,
                               Sidewalks::Fenec)}));
    Open();
    // Starts on the left edge, which is included, and so has the full width of the zone still to
    // cross.
    Sidewalk& fenec = WalkAt(Sidewalks::Fenec, Player() - 1);
    Hold();
    Step();
    // The element is marked at once while the count follows later. 25 frames (0.42 s) after the
    // start it is still 0, and after 37 (0.62 s) it is 1.
    EXPECT_TRUE(fenec.caught);
    StepSeconds(0.4);
    EXPECT_EQ(GameManager::SidewalksCaught(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(GameManager::SidewalksCaught(), 1);
    StepSeconds(1.5);  // the reaction is over and it walks on through the zone
    EXPECT_EQ(GameManager::SidewalksCaught(), 1);
    EXPECT_FALSE(SideWalkElementsController::isReactionProccess);
}

TEST_F(SideWalkElementsControllerTest, WhileAReactionPlaysThePavementStandsStill) {
    OnlyElements({ElementOf(0, Sidewalks::Dog), ElementOf(0, Sidewalks::Cat)});
    street.vehicles = true;
    Open();
    Sidewalk& dog = WalkAt(Sidewalks::Dog, Player());
    // Inside the view, whose left edge is at about -8.89, but far outside the catch zone, so the
    // cat itself has no reason to react.
    Sidewalk& cat = WalkAt(Sidewalks::Cat, -8);
    FartController::_isPointerDown = true;
    ParkCar();
    Step();
    ASSERT_TRUE(SideWalkElementsController::isReactionProccess);
    // Read after the reaction has begun, as the cat may still have moved in the frame that started
    // it.
    const float catX = X(cat);
    Step(20);
    EXPECT_EQ(X(cat), catX);
    EXPECT_TRUE(dog.react);
}

TEST_F(SideWalkElementsControllerTest, RecordGameStartlesButCountsNothing) {
    OnlyElements({ElementOf(0, Sidewalks::Dog)});
    Open();
    Sidewalk& dog = WalkAt(Sidewalks::Dog, Player());
    Hold();
    // One second is longer than the half second a count takes to arrive, so a late count would be
    // seen.
    StepSeconds(1);
    EXPECT_TRUE(dog.react);
    EXPECT_FALSE(dog.caught);
    EXPECT_EQ(GameManager::SidewalksCaught(), 0);
}

TEST_F(SideWalkElementsControllerTest, TutorialSendsNothingAndNothingMoves) {
    SideWalkElementsController::isTutor = true;
    Open();
    // Passes the three seconds at which a normal game sends out its first element.
    StepSeconds(4);
    EXPECT_TRUE(SideWalkElementsController::elements.empty());
    // Placing the dog by hand gets round the missing send-out, so the next second tests movement
    // and reaction on their own.
    Sidewalk& dog = WalkAt(Sidewalks::Dog, Player());
    Hold();
    StepSeconds(1);
    EXPECT_EQ(X(dog), Player());
    EXPECT_FALSE(dog.react);
}

// When every element is of the fulfilled task's kind, the send-out is skipped.
TEST_F(SideWalkElementsControllerTest, AFulfilledKindIsNoLongerSentOut) {
    OnlyElements({ElementOf(0, Sidewalks::Dog), ElementOf(0, Sidewalks::Cat)});
    Select(GameType::Levels, 0, 0, LevelWith({kDog}));
    Open();
    // Puts the count straight at the dog task's objective of 2, which makes the task fulfilled
    // without any catches being played.
    GameManager::SetSidewalksCaught(2);
    // The pick is random, so one round would prove little. The list must stay at one entry
    // throughout: no dog comes, and the cat already out is not added again.
    for (int i = 0; i < 20; ++i) {
        Pavement().AddElementToLocation();
        ASSERT_EQ(SideWalkElementsController::elements.size(), 1u);
        EXPECT_EQ(SideWalkElementsController::elements[0]->elementData()->sidewalk, Sidewalks::Cat);
    }
    // Replaces the two-element list from above; with only the dog left there is nothing to send.
    OnlyElements({ElementOf(0, Sidewalks::Dog)});
    Open();
    // Set again so that the result does not depend on whether opening a street keeps the count.
    GameManager::SetSidewalksCaught(2);
    Pavement().AddElementToLocation();
    EXPECT_TRUE(SideWalkElementsController::elements.empty());
}

// The dog comes first in the level and is expected to give way to the pigeon, so the order of the
// tasks matters.
TEST_F(SideWalkElementsControllerTest, OfTwoSidewalkTasksTheLastCounts) {
    Select(GameType::Levels, 0, 0, LevelWith({kDog, kPigeon}));
    Open();
    ASSERT_TRUE(SideWalkElementsController::taskData);
    EXPECT_EQ(SideWalkElementsController::taskData->sidewalk, Sidewalks::Pigeon);
}

TEST_F(SideWalkElementsControllerTest, ANewStreetIsNotHeldStillByAnOldReaction) {
    // Left standing, this flag would freeze the new pavement, as a running reaction does.
    SideWalkElementsController::isReactionProccess = true;  // cut short when the last game ended
    Open();
    EXPECT_FALSE(SideWalkElementsController::isReactionProccess);
}

}  // namespace
