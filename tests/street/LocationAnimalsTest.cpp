// Every location's drawn actors as the street uses them: each pavement animal moves while it
// walks, shows a reaction when startled and lets the pavement move on afterwards (the whole
// pavement stands still while one reacts), and each bystander's reaction is over before the
// lose panel pauses the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/Affine2.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/SideWalkElementsController.h"
#include "street/StreetActorsFixture.h"
#include "street/SubsidiaryCharactersController.h"

namespace {

using Sidewalk = SideWalkElementsController::Sidewalk;
constexpr int kChapters = 5;
// The lose panel comes 3 s after the end and stops the street's time.
constexpr double kLosePanelDelay = 3.0;
// A startled animal holds up every other one on the pavement: a reaction longer than this
// reads as a frozen street.
constexpr double kLongestReaction = 2.5;

render::SkeletonAnimation* SkeletonOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<render::SkeletonAnimation>(true) : nullptr;
}

bool SamePose(const std::vector<render::Affine2>& a, const std::vector<render::Affine2>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const render::Affine2& p = a[i];
        const render::Affine2& q = b[i];
        if (std::abs(p.a - q.a) > 1e-3f || std::abs(p.b - q.b) > 1e-3f ||
            std::abs(p.c - q.c) > 1e-3f || std::abs(p.d - q.d) > 1e-3f ||
            std::abs(p.tx - q.tx) > 1e-3f || std::abs(p.ty - q.ty) > 1e-3f)
            return false;
    }
    return true;
}

class LocationAnimals : public StreetActorsTest {
protected:
    // Sends `record` out by hand and stands it at `x`; no other one comes by itself.
    static void WalkAt(const std::shared_ptr<Sidewalk>& record, float x) {
        engine::SceneManager::GetActiveScene()
            .FindObject("Sidewalk")
            ->GetComponent<SideWalkElementsController>()
            ->CancelInvoke();
        record->elementObject()->SetActive(true);
        record->elementObject()->transform.SetPosition({x, record->elementStart().y, 0});
        if (auto* skeleton = SkeletonOf(record->elementObject()))
            skeleton->animation().Play("idle");
        SideWalkElementsController::elements = {record};
    }
    static float X(const Sidewalk& s) { return s.elementObject()->transform.position().x; }
};

TEST_F(LocationAnimals, EveryAnimalWalksStartlesAndThePavementMovesOnAfterwards) {
    std::vector<std::size_t> kinds;
    for (const auto& location : Content::Get().locations)
        kinds.push_back(location->sidewalkElementsData.size());
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        for (std::size_t i = 0; i < kinds.at(chapter); ++i) {
            SetUp();
            street.vehicles = street.bystander = false;
            Select(GameType::Record, chapter);
            Open();
            const auto record = SideWalkElementsController::sidewalksStorage.at(i);
            SCOPED_TRACE(record->elementData()->elementName + " of chapter " +
                         std::to_string(chapter));
            render::SkeletonAnimation* skeleton = SkeletonOf(record->elementObject());
            ASSERT_NE(skeleton, nullptr);

            // Walking, away from the player: its legs (or its body) move from frame to frame.
            WalkAt(record, LocationController::positionMainCharacter.x - 5);
            Step();
            const auto walking = skeleton->animation().BonePlacements();
            StepSeconds(0.15);
            EXPECT_FALSE(SamePose(walking, skeleton->animation().BonePlacements()));

            // Startled at the player under cover: a reaction shows, ends, and the street goes on.
            WalkAt(record, LocationController::positionMainCharacter.x);
            FartController::_isPointerDown = true;
            ParkCar();
            Step();
            ASSERT_TRUE(SideWalkElementsController::isReactionProccess);
            EXPECT_EQ(skeleton->animation().lastAnimationName(), "react");
            const auto startled = skeleton->animation().BonePlacements();
            StepSeconds(0.3);
            EXPECT_FALSE(SamePose(startled, skeleton->animation().BonePlacements()));
            FartController::_isPointerDown = false;
            double waited = 0.3;
            while (SideWalkElementsController::isReactionProccess && waited < 10) {
                Step();
                waited += kFrame;
            }
            EXPECT_LE(waited, kLongestReaction);
            TearDown();
        }
    }
}

TEST_F(LocationAnimals, EveryBystandersReactionIsOverBeforeTheLosePanelComes) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        SetUp();
        street.vehicles = street.sidewalk = false;
        Select(GameType::Record, chapter);
        Open();
        render::SkeletonAnimation* skeleton =
            SkeletonOf(SubsidiaryCharactersController::subsidiaryCharacter.get());
        ASSERT_NE(skeleton, nullptr);
        StepSeconds(0.5);
        const auto idle = skeleton->animation().BonePlacements();
        StepSeconds(0.6);
        EXPECT_FALSE(SamePose(idle, skeleton->animation().BonePlacements())) << "idle stands still";

        SubsidiaryCharactersController::PlayReactionAnimation();
        EXPECT_EQ(skeleton->animation().lastAnimationName(), "react_lose");
        StepSeconds(kLosePanelDelay - 0.2);
        EXPECT_TRUE(skeleton->animation().isCompleted());
        TearDown();
    }
}

}  // namespace
