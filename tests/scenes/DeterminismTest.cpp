#include <bit>
#include <cstdint>

#include "StreetSceneFixture.h"
#include "platform/engine/Random.h"

namespace {

struct Hash {
    std::uint64_t value = 1469598103934665603ull;  // FNV-1a
    void Add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    void Add(const engine::GameObject* object) {
        Add(static_cast<std::uint32_t>(object && object->activeInHierarchy()));
        if (!object) return;
        const engine::Vec3 p = object->transform.position();
        Add(p.x);
        Add(p.y);
    }
};

}  // namespace

class DeterminismTest : public StreetSceneTest {
protected:
    // A seeded level game played by the built-in player for a fixed number of frames: the
    // hash of every road mover's and pavement element's place, the bars and the points.
    std::uint64_t PlayAndHash(std::uint32_t seed, int frames) {
        SetUp();
        engine::Random::InitState(seed);
        AutoPlayer::enabled = true;
        StartGame(::GameType::Levels, 0, 7, /*traffic=*/true);
        Step(frames);
        Hash hash;
        for (const auto& vehicle : VehicleController::vehiclesStorage)
            hash.Add(vehicle->vehicleObject());
        for (const auto& element : SideWalkElementsController::sidewalksStorage)
            hash.Add(element->elementObject());
        hash.Add(GamePoints::PointsGame);
        hash.Add(FartController::FartProgress);
        hash.Add(StealthFartController::ProgressStealth);
        hash.Add(static_cast<std::uint32_t>(GameManager::VehiclesCaught()));
        hash.Add(static_cast<std::uint32_t>(GameManager::SidewalksCaught()));
        TearDown();
        return hash.value;
    }
};

TEST_F(DeterminismTest, ASeededGameStepsToTheSameStreetEveryTime) {
    constexpr int kFrames = 60 * 90;
    const std::uint64_t first = PlayAndHash(17, kFrames);
    EXPECT_EQ(PlayAndHash(17, kFrames), first);
    // The hash sees the game: another seed sends other traffic.
    EXPECT_NE(PlayAndHash(18, kFrames), first);
}
