// The street's actors as every location draws them: each pavement element walks with a
// looping "idle" and startles with a "react" that moves it and ends (the pavement stands
// still until it does), each bystander idles and reacts once to a loss, and a subsidiary on
// a lane is drawn in front of the cars of that lane, so an overtaking car passes behind it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/SkeletonAnimation.h"
#include "platform/render/WorldRenderer.h"
#include "scenes/StreetSceneFixture.h"

namespace {

constexpr const char* kLocations[] = {"NewYork", "Dakar", "Airport", "Village", "Nostalgia"};

float Distance(const std::vector<render::Affine2>& a, const std::vector<render::Affine2>& b) {
    float most = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        most = std::max({most, std::abs(a[i].tx - b[i].tx), std::abs(a[i].ty - b[i].ty),
                         std::abs(a[i].a - b[i].a), std::abs(a[i].b - b[i].b)});
    return most;
}

render::SkeletonAnimation* SkeletonOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<render::SkeletonAnimation>(true) : nullptr;
}

// Plays `name` from its start: how far its bones get from their first pose within
// `seconds`, and whether it has ended by then.
struct Motion {
    float reach = 0;
    bool ended = false;
};
Motion Play(render::SkeletonAnimation& skeleton, const std::string& name, float seconds) {
    render::AnimationPlayer& player = skeleton.animation();
    player.Stop();
    if (!player.Play(name)) return {};
    const auto start = player.BonePlacements();
    Motion motion;
    for (float t = 0; t < seconds; t += 0.05f) {
        player.Advance(0.05f);
        motion.reach = std::max(motion.reach, Distance(start, player.BonePlacements()));
    }
    motion.ended = player.isCompleted();
    return motion;
}

}  // namespace

class StreetActorsDrawing : public StreetSceneTest {};

TEST_F(StreetActorsDrawing, PavementElementsWalkAndStartleAndBystandersReactOnce) {
    for (int chapter = 0; chapter < 5; ++chapter) {
        SCOPED_TRACE(kLocations[chapter]);
        SetUp();
        StartGame(::GameType::Record, chapter, 0);
        ASSERT_FALSE(SideWalkElementsController::sidewalksStorage.empty());
        for (const auto& element : SideWalkElementsController::sidewalksStorage) {
            SCOPED_TRACE(element->elementData()->elementName);
            render::SkeletonAnimation* skeleton = SkeletonOf(element->elementObject());
            ASSERT_NE(skeleton, nullptr);
            const Motion walk = Play(*skeleton, "idle", 5);
            EXPECT_GT(walk.reach, 0.02f) << "its walk moves nothing";
            EXPECT_FALSE(walk.ended) << "its walk must loop for the whole way";
            const Motion startle = Play(*skeleton, "react", 3);
            EXPECT_GT(startle.reach, 0.05f) << "its startle moves nothing";
            EXPECT_TRUE(startle.ended) << "the pavement waits for the startle to end";
        }
        render::SkeletonAnimation* bystander =
            SkeletonOf(SubsidiaryCharactersController::subsidiaryCharacter.get());
        ASSERT_NE(bystander, nullptr);
        EXPECT_GT(Play(*bystander, "idle", 3).reach, 0.01f);
        const Motion reaction = Play(*bystander, "react_lose", 4);
        EXPECT_GT(reaction.reach, 0.1f);
        EXPECT_TRUE(reaction.ended) << "it holds its last pose until it idles again";
        TearDown();
    }
}

TEST_F(StreetActorsDrawing, ASubsidiaryDrawsInFrontOfEveryCarOfItsLane) {
    for (int chapter = 0; chapter < 5; ++chapter) {
        SCOPED_TRACE(kLocations[chapter]);
        SetUp();
        StartGame(::GameType::Record, chapter, 0);
        // Every pooled mover on the near lane at once, as the spawner would set it.
        for (const auto& vehicle : VehicleController::vehiclesStorage) {
            vehicle->vehicleObject()->SetActive(true);
            render::SkeletonAnimation* skeleton = SkeletonOf(vehicle->vehicleObject());
            ASSERT_NE(skeleton, nullptr);
            skeleton->sortingLayerName = "Second Layer Vehicles";
            skeleton->sortingOrder = 0;
        }
        const auto drawn = render::WorldRenderer::Collect(engine::SceneManager::GetActiveScene());
        auto place = [&](const auto& vehicle) {
            const auto* skeleton = SkeletonOf(vehicle->vehicleObject());
            return std::find_if(drawn.begin(), drawn.end(),
                                [&](const auto& e) { return e.drawable == skeleton; }) -
                   drawn.begin();
        };
        std::ptrdiff_t lastCar = -1, firstSubsidiary = static_cast<std::ptrdiff_t>(drawn.size());
        for (const auto& vehicle : VehicleController::vehiclesStorage) {
            if (vehicle->isSubsidiary())
                firstSubsidiary = std::min(firstSubsidiary, place(vehicle));
            else
                lastCar = std::max(lastCar, place(vehicle));
        }
        EXPECT_LT(lastCar, firstSubsidiary);
        TearDown();
    }
}
