/*
 * Builds the selected character with its outfit and two effects once the location is done, then
 * plays animations and effects on them. Start launches InitializeObjects, which waits for
 * LocationController; Build then looks each piece up in a GameManager catalogue by its enum value,
 * stores what it makes in the static references and leaves the effects stopped. The static
 * operations reach the pieces through those references and skip one that is null.
 */
#include "street/MainCharacterController.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/AnimationPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "services/ParticlesContainer.h"
#include "services/ReducedMotion.h"
#include "street/LocationController.h"

namespace {

// The comma expression runs Add while the program sets up its statics and yields true, so the
// constant exists only to register the check.
const bool kReadinessAdded =
    (StreetReadiness::Add("MainCharacterController",
                          [] { return MainCharacterController::initializing(); }),
     true);

constexpr const char* kTag = "MainCharacterController";

// Entry `index` of a catalogue, or null with one error line: a catalogue too short for a
// selection is a content error, and the street goes on without that piece.
template <class T>
AssetRef<T> Entry(const std::vector<AssetRef<T>>& list, int index, const char* what) {
    // The sign is tested before the cast, since a negative int turned into size_t becomes a huge
    // index. An empty slot counts as missing too: in a list of three, index 3 and a null entry at
    // 1 both log and return null.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size() && list[index])
        return list[index];
    engine::Log::Error(fmt::format("{} - no {} for index {}", kTag, what, index));
    return nullptr;
}

float ScaleFor(profile::CharacterType type) {
    switch (type) {
        case profile::CharacterType::Bob:
            return 0.85f;
        case profile::CharacterType::Daisy:
            return 0.2f;
        default:
            return 0.65f;
    }
}

// Null for an empty source. The effect is placed at a fixed position and not parented to the
// character here, so OnDestroy has to remove it separately.
render::ParticleSystem* BuildEffect(const AssetRef<engine::ObjectTemplate>& source,
                                    engine::Vec3 position, bool turned) {
    if (!source) return nullptr;
    engine::GameObject& effect = engine::GameObject::Instantiate(
        *source, position, turned ? MainCharacterController::kEffectRotation : 0.0f);
    ReducedMotion::CalmEffect(effect);
    return effect.GetComponent<render::ParticleSystem>();
}

render::Color ToRender(const Color& c) {
    auto channel = [](float v) {
        // Adding 0.5 before the truncating cast rounds to the nearest step: 0.5 becomes 127.5,
        // then 128. The clamp keeps the value within a byte, as casting a float beyond that range
        // is undefined.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The particle systems that the effect's ParticlesContainer lists, in its order.
std::vector<render::ParticleSystem*> TintedSystems(engine::GameObject& effect) {
    std::vector<render::ParticleSystem*> systems;
    if (const auto* container = effect.GetComponent<ParticlesContainer>())
        for (const auto& system : container->GetParticles())
            if (system) systems.push_back(system.get());
    return systems;
}

}  // namespace

render::SkeletonAnimation* MainCharacterController::Skeleton() {
    engine::GameObject* object = character.get();
    return object ? object->GetComponentInChildren<render::SkeletonAnimation>(true) : nullptr;
}

namespace {
// Null until a character stands on the street and its component holds a skeleton, so the callers
// test it before playing.
render::AnimationPlayer* PlayerOf(render::SkeletonAnimation* skeleton) {
    if (!skeleton || !skeleton->skeleton()) return nullptr;
    return &skeleton->animation();
}
}  // namespace

void MainCharacterController::playIdleAnimation() {
    if (auto* player = PlayerOf(Skeleton())) player->FadeIn("idle");
}

void MainCharacterController::playLoseAnimation() {
    if (auto* player = PlayerOf(Skeleton())) player->Play("lose", 1);
}

void MainCharacterController::playWinAnimation() {
    if (auto* player = PlayerOf(Skeleton())) player->Play("win", 1);
    const auto data = Entry(GameManager::characters,
                            static_cast<int>(GameManager::GetSelectedCharacter()), "character");
    // Only Lily goes past this point: her kParfume child is switched on before its particles are
    // played.
    if (!data || data->characterType != profile::CharacterType::Lily || !character) return;
    if (engine::GameObject* parfume = character->Find(kParfume)) {
        parfume->SetActive(true);
        if (auto* particles = parfume->GetComponent<render::ParticleSystem>())
            particles->Play(true);
    }
}

void MainCharacterController::PlayFartEffect() {
    if (fartEffect) fartEffect->Play(true);
}

void MainCharacterController::StopFartEffect() {
    if (fartEffect && fartEffect->isPlaying()) fartEffect->Stop(true);
}

void MainCharacterController::PlayStealthFartEffect() {
    if (stealthFartEffect) stealthFartEffect->Play(true);
}

void MainCharacterController::StopStealthFartEffect() {
    if (stealthFartEffect) stealthFartEffect->Stop(true);
}

void MainCharacterController::destroyEffects() {
    if (fartEffect) fartEffect->Stop(true);
    if (stealthFartEffect) stealthFartEffect->Stop(true);
}

void MainCharacterController::Start() {
    StartRoutine(InitializeObjects());
}

engine::Routine MainCharacterController::InitializeObjects() {
    // Build places the character at LocationController::positionMainCharacter, so it must not run
    // before the location is done.
    co_await engine::WaitUntil([] { return !LocationController::initializing(); });
    initializing_ = true;
    Build();
    initializing_ = false;
}

void MainCharacterController::Build() {
    const Profile::CharacterType selected = GameManager::GetSelectedCharacter();
    const auto data = Entry(GameManager::characters, static_cast<int>(selected), "character");
    // Without the character or its outfit nothing is built, but the caller still lowers
    // initializing_, so a wait on that flag can end.
    if (!data) return;
    const Profile::Character record = GameManager::GetCharacter(selected);
    const auto outfit = Entry(data->outfits, static_cast<int>(record.selectedOutfitType), "outfit");
    if (!outfit || !outfit->outfitTemplate) return;

    engine::GameObject& built = engine::GameObject::Instantiate(
        *outfit->outfitTemplate, LocationController::positionMainCharacter, 0);
    character = &built;
    const float scale = ScaleFor(record.characterType);
    built.transform.localScale = {scale, scale, 0};

    // Read after the scale is set, because scaling the character moves the world position of its
    // child points. Without a kFartPoint child the effects stand at the character's own position.
    engine::Vec3 point = built.transform.position();
    if (engine::GameObject* fartPoint = built.Find(kFartPoint)) {
        point = fartPoint->transform.position();
    } else {
        engine::Log::Error(
            fmt::format("{} - {} has no \"{}\"", kTag, outfit->outfitTemplate->name(), kFartPoint));
    }

    const auto fart =
        Entry(GameManager::fartEffects, static_cast<int>(record.selectedFartType), "fart effect");
    fartEffect = fart ? BuildEffect(fart->effectTemplate, point,
                                    record.selectedFartType == profile::FartType::Fart8)
                      : nullptr;
    if (fartEffect) {
        fartEffect->Clear(true);
        const auto item = Entry(GameManager::specialItems,
                                static_cast<int>(record.selectedSpecialItemType), "special item");
        // A missing special item leaves the effect in its template's own colours.
        if (item) TintFart(fartEffect->gameObject(), item->color);
    }

    const auto stealth =
        Entry(GameManager::stealthFartEffects, static_cast<int>(record.selectedStealthFartType),
              "stealth-fart effect");
    stealthFartEffect =
        stealth
            ? BuildEffect(stealth->effectTemplate, point,
                          record.selectedStealthFartType == profile::StealthFartType::StealthFart6)
            : nullptr;

    // Both effects are left stopped until PlayFartEffect or PlayStealthFartEffect starts them.
    if (fartEffect) fartEffect->Stop(true);
    if (stealthFartEffect) stealthFartEffect->Stop(true);
    playIdleAnimation();
}

void MainCharacterController::TintFart(engine::GameObject& effect, const ColorGradient& colors) {
    const render::MinMaxColor tint(ToRender(colors.colorMin), ToRender(colors.colorMax));
    // An effect without a ParticlesContainer gives an empty list and keeps its colours.
    for (render::ParticleSystem* system : TintedSystems(effect)) system->main.startColor = tint;
}

void MainCharacterController::OnDestroy() {
    // The character and the two effects are separate instances, and some may be null when Build
    // returned early, so each is tested and destroyed by itself.
    auto destroy = [](engine::GameObject* object) {
        if (object) engine::GameObject::Destroy(object);
    };
    destroy(character.get());
    if (fartEffect) destroy(&fartEffect->gameObject());
    if (stealthFartEffect) destroy(&stealthFartEffect->gameObject());
}
