/*
 * Chooses the time between frames: hidden goes before still, and still before the display's
 * period. A single changed picture restarts the still count.
 */
#include "platform/backend/headless/FramePacer.h"

namespace backend {

void FramePacer::SetDisplayRate(double hertz) {
    displayPeriod_ = 1.0 / (hertz > 0 ? hertz : kFallbackRate);
}

void FramePacer::PictureBuilt(bool changed) {
    if (changed) {
        stillFrames_ = 0;
    } else if (stillFrames_ < kStillFrames) {
        ++stillFrames_;
    }
}

double FramePacer::Period() const {
    if (hidden_) return kHiddenSeconds;
    return still() ? kStillSeconds : displayPeriod_;
}

}  // namespace backend
