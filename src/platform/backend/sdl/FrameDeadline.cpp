/*
 * Keeps a steady beat of due times for frames and restarts it when one falls too far behind.
 */
#include "platform/backend/sdl/FrameDeadline.h"

#include <algorithm>

namespace backend {

double FrameDeadline::Next(double now, double period) {
    double due = last_ ? *last_ + period : now;
    // With a period of 10 and the last beat at 100, a frame ready at 115 keeps beat 110, while one
    // at 121 starts afresh.
    if (due + period < now) due = now;
    due = std::min(due, now + period);
    last_ = due;
    return std::max(due, now);
}

}  // namespace backend
