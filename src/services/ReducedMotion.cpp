/*
 * Applies the reduced-motion option to panel slides, scenery and effects. Each method reads the
 * option when it is called, and with the option off it leaves its object as it is. The changes are
 * made in place and nothing here undoes them, so switching the option off later does not bring the
 * movement back.
 */
#include "services/ReducedMotion.h"

#include <algorithm>

#include "core/AccessibilityOptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"

namespace {
template <class T, class Action>
void ForAll(engine::GameObject& root, Action action) {
    for (T* found : root.GetComponentsInChildren<T>(true)) action(*found);
}

render::FloatRange Scaled(render::FloatRange range, float factor) {
    return {range.min * factor, range.max * factor};
}
}  // namespace

bool ReducedMotion::On() {
    return AccessibilityOptions::ReducedMotion();
}

void ReducedMotion::Play(tween::Sequence sequence) {
    sequence.Play();
    // Killed as completed rather than left unplayed, so the panel still ends up at its final
    // place.
    if (On()) sequence.Kill(/*complete=*/true);
}

void ReducedMotion::StillScenery(engine::GameObject& root) {
    if (!On()) return;
    ForAll<render::ParticleSystem>(root, [](render::ParticleSystem& system) {
        system.Stop(false);
        system.Clear(false);
    });
    ForAll<render::SkeletonAnimation>(
        root, [](render::SkeletonAnimation& skeleton) { skeleton.timeScale = 0; });
}

// Scales the current settings, so it should run once per effect: a second call would halve the
// emission again.
void ReducedMotion::CalmEffect(engine::GameObject& root) {
    if (!On()) return;
    ForAll<render::ParticleSystem>(root, [](render::ParticleSystem& system) {
        render::ParticleSettings& main = system.main;
        main.emissionRate *= kEffectRate;
        // The cast drops the fraction: a burst of 5 becomes 2, and a burst of 1 becomes 0.
        main.burst = static_cast<int>(static_cast<float>(main.burst) * kEffectRate);
        main.startSpeed = Scaled(main.startSpeed, kEffectSpeed);
        main.sizeOverLifetimeEnd = std::min(main.sizeOverLifetimeEnd, kEffectGrowth);
    });
}
