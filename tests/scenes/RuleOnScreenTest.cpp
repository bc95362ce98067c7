// The rule of the street on screen: the cover badge and the button's glow follow the very
// rule a held fart is judged by, the lose panel says which way the game was lost, and the
// player's character is marked at the start of a game, from beside it on the pavement.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "StreetSceneFixture.h"
#include "core/AccessibilityOptions.h"
#include "platform/locale/Localization.h"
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

// A box on screen, in pixels.
struct ScreenBox {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    // How far apart two boxes stand side by side; negative where they overlap in x.
    float GapX(const ScreenBox& o) const { return std::max(o.x0 - x1, x0 - o.x1); }
};
ScreenBox DrawnOnScreen(const engine::GameObject& object) {
    const auto world = render::DrawnBounds(object);
    EXPECT_TRUE(world) << object.name();
    if (!world) return {};
    const auto toScreen = render::Camera::main()->WorldToScreen(render::Screen::viewport());
    const engine::Vec2 a = toScreen.Apply(world->min), b = toScreen.Apply(world->max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
ScreenBox LaidOut(const engine::GameObject& object) {
    for (const ui::LayoutElement& e : ui::CanvasLayout::Compute(
             engine::SceneManager::GetActiveScene(), render::Screen::viewport())) {
        if (e.object != &object) continue;
        const engine::Vec2 p = e.toScreen.Apply(e.rectMin), q = e.toScreen.Apply(e.rectMax);
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    }
    ADD_FAILURE() << object.name() << " is not laid out";
    return {};
}

TEST_F(RuleOnScreenTest, TheMarkerPointsAtThePlayerFromThePavementInEitherReadingDirection) {
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        SetUp();
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
        PlayTaxiLevel();
        FartController::isTutor = true;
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
        ASSERT_TRUE(Shown(kMarkerBody));

        const ScreenBox figure = DrawnOnScreen(*character);
        const ScreenBox arrow = LaidOut(Object(kMarkerBody + "/Arrow"));
        const ScreenBox tag = LaidOut(Object(kMarkerBody + "/Tag"));
        // Beside the figure, the arrow nearer to it than the tag, at its height.
        EXPECT_GT(arrow.GapX(figure), 0) << "beside the figure, not over it";
        EXPECT_LT(arrow.GapX(figure), 0.05f * render::Screen::viewport().w);
        EXPECT_GT(tag.GapX(figure), arrow.GapX(figure));
        const float arrowMiddle = (arrow.y0 + arrow.y1) / 2;
        EXPECT_GT(arrowMiddle, figure.y0);
        EXPECT_LT(arrowMiddle, figure.y1);
        // Neither over the bystander nor over either lane's traffic.
        const ScreenBox bystander =
            DrawnOnScreen(*SubsidiaryCharactersController::subsidiaryCharacter);
        for (const auto& [name, piece] : {std::pair{"arrow", arrow}, std::pair{"tag", tag}}) {
            EXPECT_FALSE(piece.Overlaps(bystander)) << name;
            for (const auto& parked : VehicleController::vehicles)
                EXPECT_FALSE(piece.Overlaps(DrawnOnScreen(*parked->vehicleObject())))
                    << name << " over " << parked->vehicleObject()->name();
        }
        TearDown();
    }
}

TEST_F(RuleOnScreenTest, TheMarkerShowsAtTheStartThenFades) {
    PlayTaxiLevel();
    FartController::isTutor = true;  // nothing ends the game while we watch
    Step(2);                         // the character's first pose, then the marker
    const auto& marker = Get<PlayerMarkerController>(StreetScreen::kPlayerMarker);
    ASSERT_EQ(marker.phase(), PlayerMarkerController::Phase::Showing);
    ASSERT_TRUE(Shown(kMarkerBody));
    EXPECT_EQ(marker.opacity(), 1);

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
