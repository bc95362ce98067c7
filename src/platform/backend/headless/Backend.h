#pragma once

namespace backend {

// What the frame loop needs of the machine: events, the length of each frame, showing it.
class Backend {
public:
    virtual ~Backend() = default;
    // Handles window and input events; false once the player has closed the game.
    virtual bool PumpEvents() = 0;
    // For a host that offers a frame on every display refresh (the browser): whether one
    // should run now. While the picture stands still frames come rarely, as the window's
    // own pacing does elsewhere.
    virtual bool FrameDue() { return true; }
    // Real seconds of the frame about to run.
    virtual double NextFrameSeconds() = 0;
    // The frame's drawing phase: takes the picture of the running scene (nothing headless).
    virtual void Draw() {}
    // Shows what the frame drew.
    virtual void Present() {}
    // After the last frame: writes what was asked for (a screenshot); false when it failed.
    virtual bool Finish() { return true; }
};

}  // namespace backend
