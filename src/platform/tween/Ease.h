#pragma once

namespace tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Maps the share of a move's time that has passed (0..1) to the share of its way.
float Evaluate(Ease ease, float t);

}  // namespace tween
