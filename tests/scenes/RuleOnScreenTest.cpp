// The rule of the street on screen: the cover badge and the button's glow follow the very
// rule a held fart is judged by, the lose panel says which way the game was lost, and the
// player's character is marked at the start of a game, from beside it on the pavement.
#include <algorithm>
#include <cmath>

#include "StreetSceneFixture.h"
#include "core/AccessibilityOptions.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnBounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "street/CoverIndicator.h"
#include "street/LosePanelController.h"
#include "street/PlayerMarkerController.h"
#include "street/VehicleController.h"

namespace {
using scenes::StreetScreen;
constexpr const char* kFart = StreetScreen::kFartButton;
const std::string kLit = std::string(StreetScreen::kCover) + "/Lit";
const std::string kUnlit = std::string(StreetScreen::kCover) + "/Unlit";
const std::string kEnding = std::string(StreetScreen::kCover) + "/Ending";
const std::string kDrain = kEnding + "/Drain";
const std::string kComing = std::string(StreetScreen::kCarComing) + "/Lane";
const std::string kGlow = std::string(StreetScreen::kFartButton) + "/CoverGlow";
const std::string kMarkerBody = std::string(StreetScreen::kPlayerMarker) + "/Body";
}  // namespace

class RuleOnScreenTest : public StreetSceneTest {
protected:
    // A level nobody finishes here: five taxis, none of which comes by itself.
    void PlayTaxiLevel() {
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, 5, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        FartController::FartProgress = 0;
    }
    static bool ShownCovered() { return Get<CoverIndicator>(StreetScreen::kCover).shownCovered(); }
    static const ui::Label& ReasonLine() { return Get<ui::Label>(StreetScreen::kLossReason); }
    static void WaitForPanel() { StepSeconds(3.1); }
};

TEST_F(RuleOnScreenTest, TheCoverBadgeLightsExactlyWhenAHeldFartIsCovered) {
    struct Case {
        const char* name;
        void (*road)();
        bool covered;
    };
    const Case cases[] = {
        {"empty road", [] {}, false},
        {"only a subsidiary walking a lane",
         [] { ParkMover(GameData::Vehicles::None, ::Subsidiaries::Homeless); }, false},
        {"a bus", [] { ParkMover(GameData::Vehicles::Bus); }, true},
        {"a subsidiary and a taxi",
         [] {
             ParkMover(GameData::Vehicles::None, ::Subsidiaries::Homeless);
             ParkMover(GameData::Vehicles::Taxi);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayTaxiLevel();
        c.road();
        Step();
        EXPECT_EQ(ShownCovered(), c.covered);
        EXPECT_EQ(Shown(kLit), c.covered);
        EXPECT_EQ(Shown(kUnlit), !c.covered);
        EXPECT_EQ(Shown(kGlow), c.covered);
        // What the badge promised is what a press now gets: points, or caught.
        ASSERT_TRUE(Press(kFart));
        Step(30);
        EXPECT_EQ(Game().lost(), !c.covered);
        EXPECT_EQ(GamePoints::PointsGame > 0, c.covered);
        TearDown();
    }
}

TEST_F(RuleOnScreenTest, TheBadgeGoesDarkAsSoonAsTheLastCarHasLeft) {
    PlayTaxiLevel();
    ParkMover(GameData::Vehicles::Bus);
    Step();
    ASSERT_TRUE(Shown(kLit));
    ClearRoad();
    Step();
    EXPECT_FALSE(Shown(kLit));
    EXPECT_TRUE(Shown(kUnlit));
    EXPECT_FALSE(Shown(kGlow));
    // Real traffic: over a minute of it, the badge agrees with the rule on every frame.
    TearDown();
    SetUp();
    LevelData level;
    level.tasks = {MakeTask(::Tasks::Vehicle, 50, GameData::Vehicles::Taxi)};
    UseLevel(0, 0, level);
    StartGame(::GameType::Levels, 0, 0, /*traffic=*/true);
    FartController::isTutor = true;  // the bar stays put: nothing ends this game
    int litFrames = 0, darkFrames = 0;
    for (int frame = 0; frame < 60 * 70; ++frame) {
        Step();
        ASSERT_EQ(Shown(kLit) || Shown(kEnding), FartController::isCovered()) << "frame " << frame;
        ASSERT_EQ(Shown(kUnlit), !FartController::isCovered()) << "frame " << frame;
        ASSERT_FALSE(Shown(kLit) && Shown(kEnding)) << "frame " << frame;
        (Shown(kUnlit) ? darkFrames : litFrames) += 1;
    }
    EXPECT_GT(litFrames, 0);
    EXPECT_GT(darkFrames, 0);
}

// Every end of cover in real traffic is announced: the amber badge shows for the whole last
// second before it (never less than half a second), its bar draining; with reduced motion
// it still shows, only it does not blink. A car about to drive in is announced by the arrow
// on its lane at the left edge, before the cover it brings begins.
TEST_F(RuleOnScreenTest, TheEndOfCoverAndACarDrivingInAreAnnouncedAhead) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        SetUp();
        AccessibilityOptions::SetReducedMotion(reduced);
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, 50, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0, /*traffic=*/true);
        FartController::isTutor = true;
        int endingFrames = 0, ends = 0, starts = 0, announcedStarts = 0;
        float lastDrain = 2;
        bool wasCovered = false, arrowSeen = false, blinked = false;
        for (int frame = 0; frame < 60 * 70; ++frame) {
            Step();
            const bool covered = FartController::isCovered();
            const bool arrowShown = Shown(kComing + "0") || Shown(kComing + "1");
            arrowSeen = arrowSeen || arrowShown;
            if (covered && !wasCovered) {
                ++starts;
                if (arrowSeen) ++announcedStarts;
            }
            if (Shown(kEnding)) {
                ++endingFrames;
                const float drain = Get<ui::Image>(kDrain).fillAmount;
                EXPECT_LE(drain, lastDrain + 1e-4f) << "frame " << frame << ": it only drains";
                lastDrain = drain;
                blinked = blinked || Get<ui::Image>(kEnding).color.a < 255;
            } else if (Shown(kLit)) {
                endingFrames = 0;
                lastDrain = 2;
            }
            if (wasCovered && !covered) {
                ++ends;
                EXPECT_GE(endingFrames, 30) << "frame " << frame << ": at least half a second";
                EXPECT_GE(endingFrames, CoverIndicator::kEndingSeconds * 60 - 1) << frame;
                endingFrames = 0;
                // A car that shows its arrow as the cover ends announces the next one.
                arrowSeen = arrowShown;
                lastDrain = 2;
            }
            wasCovered = covered;
        }
        EXPECT_GT(ends, 5);
        EXPECT_GT(starts, 5);
        EXPECT_EQ(announcedStarts, starts) << "every cover starts with a car shown coming";
        EXPECT_EQ(blinked, !reduced);
        TearDown();
    }
}

TEST_F(RuleOnScreenTest, TheLosePanelSaysWhyTheGameWasLost) {
    struct Case {
        const char* name;
        ::GameType type;
        void (*lose)();
        LossReason reason;
        const char* line;
    };
    const Case cases[] = {
        {"level game, the bar fills up", ::GameType::Levels,
         [] { FartController::FartProgress = 99.95f; }, LossReason::BarBurst,
         "The pressure bar burst!"},
        {"level game, a fart on an empty road", ::GameType::Levels, [] { Press(kFart); },
         LossReason::CaughtFarting, "Caught farting with no car to cover it!"},
        {"level game, a fart with only a subsidiary on the road", ::GameType::Levels,
         [] {
             ParkMover(GameData::Vehicles::None, ::Subsidiaries::Homeless);
             Press(kFart);
         },
         LossReason::CaughtFarting, "Caught farting with no car to cover it!"},
        {"record game, the bar fills up", ::GameType::Record,
         [] { FartController::FartProgress = 99.95f; }, LossReason::BarBurst,
         "The pressure bar burst!"},
        {"record game, a fart on an empty road", ::GameType::Record, [] { Press(kFart); },
         LossReason::CaughtFarting, "Caught farting with no car to cover it!"},
        // Both at once: the bar is judged first, as the rule reads.
        {"a full bar and an uncovered fart in the same frame", ::GameType::Levels,
         [] {
             FartController::FartProgress = 100;
             Press(kFart);
         },
         LossReason::BarBurst, "The pressure bar burst!"},
        // The bar bursting later on, after the catch, does not change why it ended.
        {"caught, then the bar fills while the panel waits", ::GameType::Levels,
         [] {
             Press(kFart);
             Step(2);
             FartController::FartProgress = 100;
         },
         LossReason::CaughtFarting, "Caught farting with no car to cover it!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.type == ::GameType::Levels) {
            PlayTaxiLevel();
        } else {
            StartGame(::GameType::Record, 0, 0);
            FartController::FartProgress = 0;
        }
        EXPECT_EQ(FartController::lossReason, LossReason::None);
        c.lose();
        Step(2);
        ASSERT_TRUE(Game().lost());
        EXPECT_EQ(FartController::lossReason, c.reason);
        WaitForPanel();
        ASSERT_TRUE(Shown("LosePanel"));
        EXPECT_TRUE(Shown(StreetScreen::kLossReason));
        EXPECT_EQ(ReasonLine().textKey(), LosePanelController::LossReasonKey(c.reason));
        EXPECT_EQ(ReasonLine().text, c.line);
        TearDown();
    }
}

TEST_F(RuleOnScreenTest, AfterAContinueTheNextLossGivesItsOwnReason) {
    PlayTaxiLevel();
    ads_->SetReady(true);
    FartController::FartProgress = 100;
    Step(2);
    WaitForPanel();
    ASSERT_EQ(ReasonLine().text, "The pressure bar burst!");
    Step();
    ASSERT_TRUE(Click("LosePanel/Body/WatchVideo"));
    sdk::Ads::Listener()->onRewardedVideoClosed(true);
    ASSERT_TRUE(Click("ContinueButton"));
    ASSERT_FALSE(Game().lost());

    ASSERT_TRUE(Press(kFart));  // nothing on the road
    Step(2);
    ASSERT_TRUE(Game().lost());
    WaitForPanel();
    EXPECT_EQ(FartController::lossReason, LossReason::CaughtFarting);
    EXPECT_EQ(ReasonLine().text, "Caught farting with no car to cover it!");
}

TEST_F(RuleOnScreenTest, TheMarkerPointsAtThePlayerFromThePavementThenFades) {
    PlayTaxiLevel();
    FartController::isTutor = true;  // nothing ends the game while we watch
    // The tallest mover of the street parked on each lane at the player's character.
    ParkMover(GameData::Vehicles::Bus);
    ParkMover(GameData::Vehicles::Taxi);
    engine::GameObject* character = MainCharacterController::character.get();
    ASSERT_NE(character, nullptr);
    for (const auto& parked : VehicleController::vehicles) {
        engine::GameObject* mover = parked->vehicleObject();
        mover->transform.SetPosition(
            {character->transform.position().x, mover->transform.position().y, 0});
    }
    Step(2);  // the character's first pose, then the marker
    const auto& marker = Get<PlayerMarkerController>(StreetScreen::kPlayerMarker);
    ASSERT_EQ(marker.phase(), PlayerMarkerController::Phase::Showing);
    ASSERT_TRUE(Shown(kMarkerBody));
    EXPECT_EQ(marker.opacity(), 1);

    // The arrow's tip just beside the character's drawing and within its height (the street
    // shows 100 canvas units per world unit, centred on the camera at x = 0); the bystander
    // stands elsewhere.
    const auto drawn = render::DrawnBounds(*character);
    ASSERT_TRUE(drawn);
    const engine::Vec3 tip = Object(kMarkerBody).transform.localPosition * 0.01f;
    EXPECT_GT(tip.y, drawn->min.y);
    EXPECT_LT(tip.y, drawn->max.y);
    const float gap = std::max(drawn->min.x - tip.x, tip.x - drawn->max.x);
    EXPECT_GT(gap, 0) << "beside the drawing, not over it";
    EXPECT_LT(gap, 0.3f);
    const float bystanderX =
        SubsidiaryCharactersController::subsidiaryCharacter->transform.position().x * 100;
    EXPECT_GT(std::abs(tip.x * 100 - bystanderX), 100);
    // None of it over either lane's traffic.
    const auto toScreen = render::Camera::main()->WorldToScreen(render::Screen::viewport());
    const auto viewport = render::Screen::viewport();
    for (const auto& parked : VehicleController::vehicles) {
        const auto car = render::DrawnBounds(*parked->vehicleObject());
        ASSERT_TRUE(car);
        const engine::Vec2 a = toScreen.Apply(car->min), b = toScreen.Apply(car->max);
        for (const ui::LayoutElement& e :
             ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), viewport)) {
            if (!e.object->GetComponent<ui::Image>() || !e.object->activeInHierarchy()) continue;
            if (e.object->parent() != &Object(kMarkerBody)) continue;
            const engine::Vec2 p = e.toScreen.Apply(e.rectMin), q = e.toScreen.Apply(e.rectMax);
            const bool apart = std::max(p.x, q.x) <= std::min(a.x, b.x) ||
                               std::max(a.x, b.x) <= std::min(p.x, q.x) ||
                               std::max(p.y, q.y) <= std::min(a.y, b.y) ||
                               std::max(a.y, b.y) <= std::min(p.y, q.y);
            EXPECT_TRUE(apart) << e.object->name() << " over " << parked->vehicleObject()->name();
        }
    }

    // A pause holds it; afterwards it fades out and stays gone.
    engine::Time::timeScale = 0;
    StepSeconds(PlayerMarkerController::kShowSeconds + 2);
    EXPECT_EQ(marker.opacity(), 1);
    engine::Time::timeScale = 1;
    StepSeconds(PlayerMarkerController::kShowSeconds + PlayerMarkerController::kFadeSeconds / 2);
    EXPECT_GT(marker.opacity(), 0.2f);
    EXPECT_LT(marker.opacity(), 0.8f);
    EXPECT_LT(Get<ui::Label>(kMarkerBody + "/Tag/Label").color.a, 220);
    StepSeconds(PlayerMarkerController::kFadeSeconds);
    EXPECT_EQ(marker.phase(), PlayerMarkerController::Phase::Done);
    EXPECT_FALSE(Shown(kMarkerBody));
    StepSeconds(5);
    EXPECT_FALSE(Shown(kMarkerBody));
}

TEST_F(RuleOnScreenTest, WithReducedMotionTheMarkersArrowHoldsStill) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        SetUp();
        AccessibilityOptions::SetReducedMotion(reduced);
        PlayTaxiLevel();
        FartController::isTutor = true;
        Step();
        const engine::GameObject& arrow = Object(kMarkerBody + "/Arrow");
        // It bobs towards the character and back.
        float lowest = arrow.transform.localPosition.x, highest = lowest;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            lowest = std::min(lowest, arrow.transform.localPosition.x);
            highest = std::max(highest, arrow.transform.localPosition.x);
        }
        EXPECT_EQ(highest - lowest > PlayerMarkerController::kBobUnits, !reduced);
        EXPECT_TRUE(Shown(kMarkerBody));  // shown either way
        TearDown();
    }
}
