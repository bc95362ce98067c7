/*
 * Builds the location's bystander and lets other code hide, outline and animate it. Start launches
 * a routine that waits for LocationController, looks up the character and outfit, then creates,
 * scales and idles the object. The object is held in the shared street state, so the static
 * methods reach it without an instance of this controller. While that reference is empty, they do
 * nothing or return null.
 */
#include "street/SubsidiaryCharactersController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/AnimationPlayer.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/LocationController.h"

namespace {

// Runs at static initialisation. The comma expression exists only to give the constant a value,
// and the lambda reads the flag anew whenever it is called.
const bool kReadinessAdded =
    (StreetReadiness::Add("SubsidiaryCharactersController",
                          [] { return SubsidiaryCharactersController::initializing(); }),
     true);

constexpr const char* kTag = "SubsidiaryCharactersController";

float ScaleFor(profile::CharacterType type) {
    switch (type) {
        case profile::CharacterType::Bob:
            return 0.68f;
        case profile::CharacterType::Daisy:
            return 0.55f;
        default:
            return 0.65f;
    }
}

// Null when there is no bystander, no skeleton component or no skeleton loaded in it, so the
// animation calls below simply skip.
render::AnimationPlayer* Player() {
    render::SkeletonAnimation* skeleton = SubsidiaryCharactersController::Skeleton();
    return skeleton && skeleton->skeleton() ? &skeleton->animation() : nullptr;
}

// The first reacting character of the location and its first outfit, or nulls.
struct Bystander {
    AssetRef<CharacterData> character;
    AssetRef<OutfitData> outfit;
};

// A character without a usable first outfit comes back with the outfit null, which
// CreateSubsidiary treats as no bystander at all.
Bystander FindBystander(LocationType location) {
    Bystander found;
    const auto& catalogue = GameManager::opponentsWithReaction;
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&](const auto& c) { return c && c->locationType == location; });
    if (it == catalogue.end()) return found;
    found.character = *it;
    const auto& outfits = found.character->outfits;
    if (outfits.empty() || !outfits.front()) return found;
    const auto first = outfits.front()->outfitType;
    const auto outfit = std::find_if(outfits.begin(), outfits.end(),
                                     [&](const auto& o) { return o && o->outfitType == first; });
    // Safe to dereference: the search ends at the front outfit at the latest, since that one is
    // not null and has the type looked for.
    found.outfit = *outfit;
    return found;
}

}  // namespace

render::SkeletonAnimation* SubsidiaryCharactersController::Skeleton() {
    engine::GameObject* object = subsidiaryCharacter.get();
    return object ? object->GetComponentInChildren<render::SkeletonAnimation>(true) : nullptr;
}

void SubsidiaryCharactersController::EnabledSubsidiary(bool value) {
    if (subsidiaryCharacter) subsidiaryCharacter->SetActive(value);
}

void SubsidiaryCharactersController::EnableOutlinable(bool value) {
    if (!subsidiaryCharacter) return;
    if (auto* outline = subsidiaryCharacter->GetComponentInChildren<render::OutlineHighlight>(true))
        outline->SetEnabled(value);
}

void SubsidiaryCharactersController::PlayReactionAnimation() {
    if (auto* player = Player()) player->Play("react_lose", 1);
}

void SubsidiaryCharactersController::PlayIdleAnimation() {
    if (auto* player = Player()) player->FadeIn("idle");
}

void SubsidiaryCharactersController::Start() {
    // Drops the previous reference first, so static calls find no bystander until the routine has
    // built the new one.
    subsidiaryCharacter.reset();
    StartRoutine(CreateSubsidiary());
}

engine::Routine SubsidiaryCharactersController::CreateSubsidiary() {
    // The location's data and the bystander's position are read below, so the location must have
    // finished loading.
    co_await engine::WaitUntil([] { return !LocationController::initializing(); });
    initializing_ = true;
    const auto& location = LocationController::locationData;
    const Bystander bystander = location ? FindBystander(location->locationType) : Bystander{};
    if (!bystander.outfit || !bystander.outfit->outfitTemplate) {
        engine::Log::Warning(
            fmt::format("{} - no reacting character for the location {}: no "
                        "bystander",
                        kTag, LocationController::locationName));
        // Both ways out of the routine must lower the flag, or the readiness check would keep
        // reporting this controller as busy.
        initializing_ = false;
        co_return;
    }
    engine::GameObject& built = engine::GameObject::Instantiate(
        *bystander.outfit->outfitTemplate, LocationController::positionSubsidiaryCharacter, 0);
    // Must be set before PlayIdleAnimation, which finds the skeleton through this shared
    // reference.
    subsidiaryCharacter = &built;
    if (isTutor) built.SetActive(false);
    PlayIdleAnimation();
    const float scale = ScaleFor(bystander.character->characterType);
    built.transform.localScale = {scale, scale, 0};
    initializing_ = false;
}

void SubsidiaryCharactersController::OnDestroy() {
    if (subsidiaryCharacter) engine::GameObject::Destroy(subsidiaryCharacter.get());
}
