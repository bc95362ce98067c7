#pragma once

#include "core/data/ColorGradient.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "street/StreetGame.h"

namespace engine {
class GameObject;
}
namespace render {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace render

// Puts the player's character on the street at the start of every game: the selected
// character in its selected outfit at the location's character place, with its fart and
// stealth-fart effects at the character's "FartPoint", the fart tinted by the selected
// special item. The static operations play its animations and effects for the rest of the
// street.
class MainCharacterController : public engine::Component {
public:
    static constexpr const char* kFartPoint = "FartPoint";
    static constexpr const char* kParfume = "Parfume";
    static constexpr float kEffectRotation = 280;  // Fart8 and StealthFart6 stand turned

    static inline engine::Ref<engine::GameObject>& character =
        StreetGame::state.mainCharacterController.character;
    static inline engine::Ref<render::ParticleSystem>& fartEffect =
        StreetGame::state.mainCharacterController.fartEffect;
    static inline engine::Ref<render::ParticleSystem>& stealthFartEffect =
        StreetGame::state.mainCharacterController.stealthFartEffect;

    // True while the character is being built.
    static bool initializing() { return initializing_; }

    static void playIdleAnimation();
    static void playLoseAnimation();
    static void playWinAnimation();
    static void PlayFartEffect();
    static void StopFartEffect();
    static void PlayStealthFartEffect();
    static void StopStealthFartEffect();
    static void destroyEffects();

    // The character's skeleton, or null.
    static render::SkeletonAnimation* Skeleton();

    // Gives every particle system that the effect's ParticlesContainer lists the two colours
    // (also the customisation preview's effect).
    static void TintFart(engine::GameObject& effect, const ColorGradient& colors);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeObjects();
    void Build();

    static inline bool& initializing_ = StreetGame::state.mainCharacterController.initializing;
};
