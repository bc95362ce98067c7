#pragma once

namespace backend {

// What the platform says about the game's window, in the backends' common words.
enum class WindowEvent { FocusLost, FocusGained, Minimised, Restored, Background, Foreground };

// Whether the player can see and play the game. Leaving their view (focus lost, minimised,
// background) pauses the application for the engine and lets go of held buttons, since
// their release will never arrive; coming back unpauses it (the game stays on its pause
// panel until the player resumes).
class WindowState {
public:
    void Handle(WindowEvent event);

    // Nothing is drawn while hidden.
    bool hidden() const { return minimised_ || background_; }
    bool paused() const { return !focused_ || hidden(); }

private:
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
};

}  // namespace backend
