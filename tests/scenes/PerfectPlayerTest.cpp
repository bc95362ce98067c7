// The perfect built-in player, which the balance tool's check relies on: it uses a passing car's
// cover to within a few frames of its end and lets go in time, whatever the frame length.
#include "StreetSceneFixture.h"

namespace {

struct FrameCase {
    const char* name;
    double seconds;
};

class PerfectPlayerTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        AutoPlayer::enabled = true;
        AutoPlayer::style = AutoPlayer::Style::Perfect;
        // A level nobody finishes here: five taxis that never come by themselves.
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, 5, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
    }

    // Sends the pooled bus across the road from just out of view on the left, at its speed.
    static void DriveBus() {
        for (const auto& record : VehicleController::vehiclesStorage) {
            if (record->data()->vehicle != GameData::Vehicles::Bus) continue;
            const auto* owner = VehicleController::Owner();
            const float half = record->width() * 0.5f + owner->screenOrthographicWidth * 0.5f;
            const auto& lanes = LocationController::vehiclePositionCoefficients;
            const float laneY = lanes.empty() ? 0.0f : lanes.front();
            const engine::Vec3 start{-half, laneY, 0};
            auto driving = std::make_shared<VehicleController::Vehicle>(
                0, start, engine::Vec3{half + 2, laneY, 0}, record->width(), record->height(),
                record->data(), record->vehicleObject(), false, record->isSubsidiary());
            record->vehicleObject()->SetActive(true);
            record->vehicleObject()->transform.SetPosition(start);
            VehicleController::vehicles.push_back(driving);
            return;
        }
        throw std::runtime_error("no bus in the location");
    }
};

TEST_F(PerfectPlayerTest, HoldsAPassingCarsCoverToNearItsEndAndLetsGoInTime) {
    const FrameCase cases[] = {
        {"60 frames a second", 1.0 / 60.0},
        {"30 frames a second", 1.0 / 30.0},
        {"a slow machine's 12 frames a second", 1.0 / 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FartController::FartProgress = 90;  // high enough to want every second of cover
        DriveBus();
        double covered = 0, held = 0;
        for (int frame = 0; frame < static_cast<int>(8 / c.seconds); ++frame) {
            StepFrames(1, c.seconds);
            if (VehicleController::isCarOnRoad()) covered += c.seconds;
            if (FartController::_isPointerDown) held += c.seconds;
            ASSERT_FALSE(Game().lost()) << "caught after " << held << " s of holding";
        }
        ASSERT_GT(covered, 1.0) << "the bus never covered";
        // A frame to see the car, one for the press to arrive, and a little at the end for the
        // release: whatever more is left unused is cover a thin street cannot spare.
        const double slack = std::max(0.1, 6 * c.seconds);
        EXPECT_GE(held, covered - slack - 1e-6) << "covered " << covered << " s";
        EXPECT_LE(held, covered) << "held outside cover";
    }
}

}  // namespace
