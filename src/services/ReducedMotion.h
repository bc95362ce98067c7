#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"

// What the reduced-motion option leaves out, for players whom a lot of movement bothers. The
// game stays readable: the road movers, the characters and the bars move as ever.
//  - Panels that slide in and away (pause, result and level panels) land in place at once.
//  - The street's scenery stands still: its particle systems (steam) and its animations (a
//    blinking neon sign, a turning windmill, a traffic light); its clouds stop drifting
//    (CloudScript reads the option itself).
//  - The rings around the fart buttons stop turning (FartControl).
//  - A fart effect, whose puffs can fill a good part of the screen, puffs half as often,
//    slower, and its puffs grow less.
class ReducedMotion {
public:
    static constexpr float kEffectRate = 0.5f;    // share of the puffs emitted
    static constexpr float kEffectSpeed = 0.6f;   // share of their speed
    static constexpr float kEffectGrowth = 1.4f;  // the most a puff grows over its life

    static bool On();

    // Plays a panel's slide; with reduced motion it lands at its end at once.
    static void Play(tween::Sequence sequence);
    // With reduced motion: the scenery under `root` stands still.
    static void StillScenery(engine::GameObject& root);
    // With reduced motion: the effect under `root` is calmed as above.
    static void CalmEffect(engine::GameObject& root);
};
