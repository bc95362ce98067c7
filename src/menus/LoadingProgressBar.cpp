/*
 * Fills the bar by elapsed time, about 0.63 after one timeConstant and 0.86 after two, or by the
 * reported progress where that is higher.
 */
#include "menus/LoadingProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

void LoadingProgressBar::Start() {
    if (fill) fill->fillAmount = 0;
}

void LoadingProgressBar::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime;
    float target = 1.0f - std::exp(-elapsed_ / std::max(timeConstant, 0.01f));
    if (reported) target = std::max(target, std::clamp(reported(), 0.0f, 1.0f));
    // Keeps the bar from moving back when a report drops.
    shown_ = std::max(shown_, target);
    if (fill) fill->fillAmount = shown_;
}
