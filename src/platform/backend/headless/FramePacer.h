#pragma once

namespace backend {

// How often the window draws. While the picture changes: one frame per display period
// (vsync paces it where the driver honours it; otherwise the loop waits out the rest of
// the period). Once the picture has stood still for a few frames (a paused game, an idle
// menu): a frame every `kStillSeconds`, and any input event wakes the loop at once. While
// the window is out of view: no drawing, and a frame every `kHiddenSeconds` so that
// real-time waits still end.
class FramePacer {
public:
    static constexpr double kFallbackRate = 60;
    static constexpr int kStillFrames = 3;
    static constexpr double kStillSeconds = 0.1;
    static constexpr double kHiddenSeconds = 0.25;

    // Hertz of the display; 0 or less (unknown) means 60.
    void SetDisplayRate(double hertz);
    // After a frame's picture was built: whether it differs from the one on screen.
    void PictureBuilt(bool changed);
    void SetHidden(bool hidden) { hidden_ = hidden; }

    bool still() const { return stillFrames_ >= kStillFrames; }
    bool hidden() const { return hidden_; }
    // Seconds from the start of one frame to the start of the next.
    double Period() const;
    // Real input only can cut a wait short while the picture is still or hidden.
    bool WaitsForInput() const { return hidden_ || still(); }

private:
    double displayPeriod_ = 1.0 / kFallbackRate;
    int stillFrames_ = 0;
    bool hidden_ = false;
};

}  // namespace backend
