#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "street/StreetGame.h"

namespace engine {
class GameObject;
}
namespace render {
class SkeletonAnimation;
}

// Places the bystander of the location next to the player's character: the first reacting
// character of the location in its first outfit. It idles, and reacts when the player is
// caught. A location without a reacting character has no bystander; the game plays on.
class SubsidiaryCharactersController : public engine::Component {
public:
    static inline engine::Ref<engine::GameObject>& subsidiaryCharacter =
        StreetGame::state.subsidiaryCharactersController.subsidiaryCharacter;
    static inline bool& isTutor = StreetGame::state.subsidiaryCharactersController
                                      .isTutor;  // the bystander is created hidden

    // Raised while the bystander is being created.
    static bool initializing() { return initializing_; }

    static void EnabledSubsidiary(bool value);
    static void EnableOutlinable(bool value);
    static void PlayReactionAnimation();
    static void PlayIdleAnimation();

    // The bystander's skeleton, or null.
    static render::SkeletonAnimation* Skeleton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CreateSubsidiary();

    static inline bool& initializing_ =
        StreetGame::state.subsidiaryCharactersController.initializing;
};
