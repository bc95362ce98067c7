#pragma once

#include <optional>

namespace backend {

// When each frame goes on screen where the display does not pace the presents itself: on
// a steady beat of the frame period, so that frames go out evenly however long each one
// took to draw, as a display's vsync would show them.
class FrameDeadline {
public:
    // The time (seconds on a steady clock) at which the frame that is ready at `now` is to
    // be shown. A frame that missed its beat by less than a period is shown at once and the
    // beat is kept (the next one comes that much sooner); one further behind, or the first
    // after a pause in the beat, starts a new beat at `now` instead of rushing frames to
    // catch up. Never more than a period ahead of `now`.
    double Next(double now, double period);

private:
    std::optional<double> last_;
};

}  // namespace backend
