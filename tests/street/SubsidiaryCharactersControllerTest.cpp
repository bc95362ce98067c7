/*
 * Runs the street with the other actors switched off and checks how the bystander is placed,
 * scaled, hidden, animated and outlined. Each test sets its conditions first, then calls Open to
 * build the street from them, and after that works through the static functions of
 * SubsidiaryCharactersController. Results that need time, such as a finished animation or a
 * destroyed object, are read after stepping the frames.
 */
#include "street/SubsidiaryCharactersController.h"

#include <gtest/gtest.h>
#include <ostream>

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/LocationController.h"
#include "street/StreetActorsFixture.h"

namespace {

class SubsidiaryCharactersControllerTest : public StreetActorsTest {
protected:
    void SetUp() override {
        StreetActorsTest::SetUp();
        // These switches change what the base SetUp prepared, so they have to come after it and
        // before a test calls Open.
        street.character = street.vehicles = street.sidewalk = false;
    }
    // Dereferences the skeleton without a check, so call it only after Open and only where a
    // bystander exists.
    static render::AnimationPlayer& Animation() {
        return SubsidiaryCharactersController::Skeleton()->animation();
    }
};

TEST_F(SubsidiaryCharactersControllerTest, StandsAtTheBystanderPlaceInTheFirstOutfitIdling) {
    Open();
    ASSERT_TRUE(SubsidiaryCharactersController::subsidiaryCharacter);
    engine::GameObject& bystander = *SubsidiaryCharactersController::subsidiaryCharacter;
    EXPECT_EQ(bystander.name(), "Reaction.NewYork.Outfit1");
    EXPECT_EQ(bystander.transform.position(), LocationController::positionSubsidiaryCharacter);
    EXPECT_TRUE(bystander.activeSelf());
    EXPECT_EQ(Animation().lastAnimationName(), "idle");
    EXPECT_FALSE(SubsidiaryCharactersController::initializing());
}

struct ScaleCase {
    int chapter;
    float scale;  // New York: Bob; Dakar: Daniel; Village: Daisy
};
// gtest prints parameters through this function, so a failing case is reported by its chapter
// instead of as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "chapter " << c.chapter;
}

class BystanderScale : public SubsidiaryCharactersControllerTest,
                       public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BystanderScale, DependsOnlyOnTheCharacterType) {
    Select(GameType::Record, GetParam().chapter);
    Open();
    const engine::Vec3 scale =
        SubsidiaryCharactersController::subsidiaryCharacter->transform.localScale;
    EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.z, 0);
}

// Chapters 1 and 4 both expect 0.65, which shows the scale following the character type rather
// than the chapter number.
INSTANTIATE_TEST_SUITE_P(Locations, BystanderScale,
                         ::testing::Values(ScaleCase{0, 0.68f}, ScaleCase{1, 0.65f},
                                           ScaleCase{3, 0.55f}, ScaleCase{4, 0.65f}));

TEST_F(SubsidiaryCharactersControllerTest, InATutorialItIsThereButHiddenUntilShown) {
    // The flag has to be set before Open, because the check right after it expects a bystander
    // that is already hidden.
    SubsidiaryCharactersController::isTutor = true;
    Open();
    ASSERT_TRUE(SubsidiaryCharactersController::subsidiaryCharacter);
    EXPECT_FALSE(SubsidiaryCharactersController::subsidiaryCharacter->activeSelf());
    SubsidiaryCharactersController::EnabledSubsidiary(true);
    EXPECT_TRUE(SubsidiaryCharactersController::subsidiaryCharacter->activeSelf());
}

TEST_F(SubsidiaryCharactersControllerTest, ReactsOnceAfterALossAndIdlesOnlyWhenAsked) {
    Open();
    SubsidiaryCharactersController::PlayReactionAnimation();
    EXPECT_EQ(Animation().lastAnimationName(), "react_lose");
    // Four seconds outlast the reaction: the completed flag shows that it does not loop, and the
    // unchanged name that no idle follows by itself.
    StepSeconds(4);
    EXPECT_EQ(Animation().lastAnimationName(), "react_lose");
    EXPECT_TRUE(Animation().isCompleted());
    SubsidiaryCharactersController::PlayIdleAnimation();
    EXPECT_EQ(Animation().lastAnimationName(), "idle");
}

TEST_F(SubsidiaryCharactersControllerTest, OutlineSwitchesOnAndOff) {
    Open();
    auto* outline = SubsidiaryCharactersController::subsidiaryCharacter
                        ->GetComponentInChildren<render::OutlineHighlight>(true);
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->enabled());
    SubsidiaryCharactersController::EnableOutlinable(true);
    EXPECT_TRUE(outline->enabled());
    SubsidiaryCharactersController::EnableOutlinable(false);
    EXPECT_FALSE(outline->enabled());
}

// Without a reacting character for the location there is no bystander: one warning, and
// the street is ready all the same.
TEST_F(SubsidiaryCharactersControllerTest, NoReactingCharacterForTheLocationMeansNoBystander) {
    // The first entry is the one for New York, as the warning checked below confirms. It has to go
    // before Open, which looks for the character.
    GameManager::opponentsWithReaction.erase(GameManager::opponentsWithReaction.begin());
    Open();
    EXPECT_FALSE(SubsidiaryCharactersController::subsidiaryCharacter);
    EXPECT_FALSE(SubsidiaryCharactersController::initializing());
    EXPECT_TRUE(GameManager::IsRecordGameLoaded());
    EXPECT_EQ(engine::Log::Count("no reacting character for the location New York"), 1u);
    EXPECT_TRUE(engine::Log::Contains("no bystander", engine::LogLevel::Warning));
    // With no bystander there is nothing to assert on; the point is that these calls and the
    // second of frames after them run through on an empty reference.
    SubsidiaryCharactersController::EnabledSubsidiary(true);
    SubsidiaryCharactersController::EnableOutlinable(true);
    SubsidiaryCharactersController::PlayReactionAnimation();
    SubsidiaryCharactersController::PlayIdleAnimation();
    StepSeconds(1);
}

TEST_F(SubsidiaryCharactersControllerTest, GoesWithTheStreet) {
    Open();
    // The raw pointer only proves that a bystander existed; it must not be dereferenced once the
    // object is destroyed.
    engine::GameObject* bystander = SubsidiaryCharactersController::subsidiaryCharacter.get();
    ASSERT_NE(bystander, nullptr);
    engine::GameObject::Destroy(engine::SceneManager::GetActiveScene().FindObject("Bystander"));
    // The step lets the destruction take effect. Afterwards the static reference has to test
    // false, although the test itself never clears it.
    Step();
    EXPECT_FALSE(SubsidiaryCharactersController::subsidiaryCharacter);
}

}  // namespace
