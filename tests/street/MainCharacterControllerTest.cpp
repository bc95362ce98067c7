/*
 * Checks the player's character on the street: which outfit is built and where, how large it is,
 * and how its win, lose and idle animations and its two fart effects behave. A test stores its
 * choice in the profile through Choose, calls Open, which builds the character from that choice,
 * and then works on the statics of MainCharacterController. A choice or a changed catalogue has to
 * be in place before Open, and the character and its effects are used only after it.
 */
#include "street/MainCharacterController.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/LocationController.h"
#include "street/StreetActorsFixture.h"

namespace {

using profile::CharacterType;

class MainCharacterControllerTest : public StreetActorsTest {
protected:
    void SetUp() override {
        StreetActorsTest::SetUp();
        street.vehicles = street.sidewalk = street.bystander = false;
    }

    // Selects the character with its chosen outfit, effects and special item.
    static void Choose(CharacterType type, int fart = 0, int stealth = 0, int item = 0) {
        GameManager::SetSelectedCharacter(type);
        // The record is a local copy; the choices take effect only when SetCharacter stores it
        // again.
        Profile::Character record = GameManager::GetCharacter(type);
        // The numbers are enum values counted from 0, so fart 7 is Fart8 and stealth 5 is
        // StealthFart6.
        record.selectedFartType = static_cast<profile::FartType>(fart);
        record.selectedStealthFartType = static_cast<profile::StealthFartType>(stealth);
        record.selectedSpecialItemType = static_cast<profile::SpecialItemType>(item);
        GameManager::SetCharacter(record);
    }

    // Dereferences the skeleton, so Open must have built the character first.
    static render::AnimationPlayer& Animation() {
        return MainCharacterController::Skeleton()->animation();
    }
};

TEST_F(MainCharacterControllerTest, StandsAtTheLocationsPlaceIdlingWithItsEffectsAtTheFartPoint) {
    Choose(CharacterType::Lily);
    Open();
    ASSERT_TRUE(MainCharacterController::character);
    EXPECT_FALSE(MainCharacterController::initializing());
    EXPECT_TRUE(GameManager::IsRecordGameLoaded());
    engine::GameObject& character = *MainCharacterController::character;
    EXPECT_EQ(character.name(), "Character.Lily.Outfit1");
    EXPECT_EQ(character.transform.position(), LocationController::positionMainCharacter);
    EXPECT_EQ(Animation().lastAnimationName(), "idle");

    // FartPoint belongs to the outfit. Its world position is the one to compare with, because the
    // effects stand outside the character's hierarchy.
    const engine::Vec3 point = character.Find("FartPoint")->transform.position();
    for (auto* effect : {MainCharacterController::fartEffect.get(),
                         MainCharacterController::stealthFartEffect.get()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform().position(), point);
        EXPECT_EQ(effect->gameObject().parent(), nullptr) << "the effects are objects of their own";
        EXPECT_FALSE(effect->isPlaying());
    }
}

struct ScaleCase {
    CharacterType type;
    float scale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << EnumName(c.type) << " at " << c.scale;
}

class CharacterScale : public MainCharacterControllerTest,
                       public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CharacterScale, DependsOnTheCharacterType) {
    Choose(GetParam().type);
    Open();
    const engine::Vec3 scale = MainCharacterController::character->transform.localScale;
    EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
    // Only x and y take the factor of the type; z is set to 0, not to 1.
    EXPECT_FLOAT_EQ(scale.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterScale,
                         ::testing::Values(ScaleCase{CharacterType::Lily, 0.65f},
                                           ScaleCase{CharacterType::Bob, 0.85f},
                                           ScaleCase{CharacterType::Daisy, 0.2f},
                                           ScaleCase{CharacterType::Rachel, 0.65f}));

struct TurnCase {
    int fart, stealth;
    float fartRotation, stealthRotation;
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "fart " << c.fart << ", stealth fart " << c.stealth;
}

class EffectTurn : public MainCharacterControllerTest,
                   public ::testing::WithParamInterface<TurnCase> {};

// Only Fart8 and StealthFart6 stand turned by 280 degrees.
TEST_P(EffectTurn, OnlyTheLastEffectsStandTurned) {
    const TurnCase c = GetParam();
    Choose(CharacterType::Bob, c.fart, c.stealth);
    Open();
    EXPECT_FLOAT_EQ(MainCharacterController::fartEffect->transform().rotation(), c.fartRotation);
    EXPECT_FLOAT_EQ(MainCharacterController::stealthFartEffect->transform().rotation(),
                    c.stealthRotation);
}

// Values 6 and 4 stay upright although they are next to the turned 7 and 5. The mixed rows show
// that each effect turns by its own choice: fart 7 with stealth 0 turns the fart alone.
INSTANTIATE_TEST_SUITE_P(Effects, EffectTurn,
                         ::testing::Values(TurnCase{0, 0, 0, 0}, TurnCase{6, 4, 0, 0},
                                           TurnCase{7, 0, 280, 0}, TurnCase{0, 5, 0, 280},
                                           TurnCase{7, 5, 280, 280}));

// Turns channels from 0 to 1 into bytes, as the particle system stores them. Adding 0.5 before the
// cast rounds to the nearest value: 0.5 gives 127.5, then 128. Inputs must stay within 0 to 1,
// since casting a float beyond a byte's range is undefined.
render::Color Channels(const Color& c) {
    auto v = [](float f) { return static_cast<std::uint8_t>(f * 255.0f + 0.5f); };
    return {v(c.r), v(c.g), v(c.b), v(c.a)};
}

// The special item colours the systems the fart's container lists and nothing else: the
// fart's sparkles and the stealth-fart effect keep their own colours.
TEST_F(MainCharacterControllerTest, TheSpecialItemTintsOnlyTheListedFartSystems) {
    Choose(CharacterType::Lily, /*fart=*/5, /*stealth=*/0, /*item=*/1);
    Open();
    const ColorGradient& item = GameManager::specialItems[1]->color;
    const render::ParticleSystem& puffs = *MainCharacterController::fartEffect;
    EXPECT_EQ(puffs.main.startColor.mode, render::MinMaxColor::Mode::TwoColors);
    EXPECT_EQ(puffs.main.startColor.colorMin, Channels(item.colorMin));
    EXPECT_EQ(puffs.main.startColor.colorMax, Channels(item.colorMax));
    // Sparkles is a system of its own below the fart effect; it must show the colour it has
    // without an item, so the tint may not spread to children by itself.
    const auto* sparkles =
        puffs.gameObject().Find("Sparkles")->GetComponent<render::ParticleSystem>();
    EXPECT_EQ(sparkles->main.startColor.colorMin, *render::Color::FromHex("#fff3a0"));
    const render::ParticleSystem& stealth = *MainCharacterController::stealthFartEffect;
    EXPECT_EQ(stealth.main.startColor.colorMin, *render::Color::FromHex("#e8ecf0a0"));
}

TEST_F(MainCharacterControllerTest, LilyShowsHerParfumeOnAWin) {
    Choose(CharacterType::Lily);
    Open();
    // Find has to return inactive children too, because the parfume starts hidden.
    engine::GameObject* parfume = MainCharacterController::character->Find("Parfume");
    ASSERT_NE(parfume, nullptr);
    EXPECT_FALSE(parfume->activeSelf());
    MainCharacterController::playWinAnimation();
    EXPECT_EQ(Animation().lastAnimationName(), "win");
    EXPECT_TRUE(parfume->activeSelf());
    EXPECT_TRUE(parfume->GetComponent<render::ParticleSystem>()->isPlaying());
}

// Another character keeps a "Parfume" it happens to carry hidden.
TEST_F(MainCharacterControllerTest, NoOtherCharacterShowsAParfume) {
    // Character and outfit are copied before the change, because the originals are shared: the
    // outfit is swapped only inside the copies and the loaded content stays as it was.
    auto bob = std::make_shared<CharacterData>(*GameManager::characters[1]);
    auto outfit = std::make_shared<OutfitData>(*bob->outfits[0]);
    // Lily's outfit is the one that brings a Parfume child, so Bob now owns one too.
    outfit->outfitTemplate =
        engine::AssetRegistry::Find<engine::ObjectTemplate>("Character.Lily.Outfit1");
    bob->outfits[0] = outfit;
    GameManager::characters[1] = bob;
    Choose(CharacterType::Bob);
    Open();
    engine::GameObject* parfume = MainCharacterController::character->Find("Parfume");
    ASSERT_NE(parfume, nullptr);
    MainCharacterController::playWinAnimation();
    EXPECT_FALSE(parfume->activeSelf());
}

TEST_F(MainCharacterControllerTest, PlaysLoseOnceAndIdlesAgainWhenAsked) {
    Choose(CharacterType::Bob);
    Open();
    MainCharacterController::playLoseAnimation();
    // Three seconds are enough for the lose animation to finish; nothing returns to idle until it
    // is asked to.
    StepSeconds(3);
    EXPECT_EQ(Animation().lastAnimationName(), "lose");
    EXPECT_TRUE(Animation().isCompleted());
    MainCharacterController::playIdleAnimation();
    EXPECT_EQ(Animation().lastAnimationName(), "idle");
}

TEST_F(MainCharacterControllerTest, EffectsPlayAndStop) {
    Choose(CharacterType::Lily);
    Open();
    auto& fart = *MainCharacterController::fartEffect;
    auto& stealth = *MainCharacterController::stealthFartEffect;
    MainCharacterController::PlayFartEffect();
    MainCharacterController::PlayStealthFartEffect();
    // Particles appear only as frames pass, so the count is read after ten steps.
    Step(10);
    EXPECT_TRUE(fart.isEmitting());
    EXPECT_GT(fart.particleCount(), 0u);
    EXPECT_TRUE(stealth.isEmitting());
    // Emission stops here, but the systems must still exist: the references taken above are read
    // afterwards.
    MainCharacterController::destroyEffects();
    EXPECT_FALSE(fart.isEmitting());
    EXPECT_FALSE(stealth.isEmitting());
}

// A catalogue too short for the selection is a content error: one line, and the street
// goes on without the effects.
TEST_F(MainCharacterControllerTest, WithoutItsEffectsTheOperationsDoNothing) {
    // Emptied before Open, so index 0 already lies past the end of both lists.
    GameManager::fartEffects.clear();
    GameManager::stealthFartEffects.clear();
    Open();
    EXPECT_TRUE(engine::Log::Contains("MainCharacterController - no fart effect for index 0"));
    EXPECT_TRUE(MainCharacterController::character);
    EXPECT_FALSE(MainCharacterController::fartEffect);
    EXPECT_FALSE(MainCharacterController::stealthFartEffect);
    // Both effects are null from here on. The effect calls pass if they return without touching
    // them, and the animation calls must still work because the character was built.
    MainCharacterController::PlayFartEffect();
    MainCharacterController::StopFartEffect();
    MainCharacterController::PlayStealthFartEffect();
    MainCharacterController::StopStealthFartEffect();
    MainCharacterController::destroyEffects();
    MainCharacterController::playWinAnimation();
    MainCharacterController::playLoseAnimation();
    MainCharacterController::playIdleAnimation();
    EXPECT_FALSE(MainCharacterController::initializing());
}

}  // namespace
