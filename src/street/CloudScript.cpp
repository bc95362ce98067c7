/*
 * Moves the cloud along its own rotated x axis and flips isBack at two turning points, unless
 * reduced motion was on at Awake.
 */
#include "street/CloudScript.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/ReducedMotion.h"

void CloudScript::Awake() {
    still_ = ReducedMotion::On();
}

void CloudScript::Update() {
    if (still_) return;
    engine::Transform& t = transform();
    const float step = (isBack ? -kSpeed : kSpeed) * engine::Time::deltaTime;
    const float radians = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    t.localPosition.x += std::cos(radians) * step;
    t.localPosition.y += std::sin(radians) * step;
    // Each limit is tested in one direction only, so an overshoot cannot flip the cloud twice.
    if (!isBack && t.localPosition.x >= kTurnRight) {
        isBack = true;
    } else if (isBack && t.localPosition.x <= kTurnLeft) {
        isBack = false;
    }
}
