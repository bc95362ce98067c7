/*
 * Turns elapsed time into progress along a curve, holding time to 0..1 first.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

namespace tween {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1;
            // Overshoots before settling: t = 0.5 gives about 1.09, while t = 0 and t = 1 still
            // give 0 and 1.
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

}  // namespace tween
