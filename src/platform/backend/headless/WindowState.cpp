/*
 * Folds window events into three flags and tells the engine and the event system only when the
 * paused state they give together flips.
 */
#include "platform/backend/headless/WindowState.h"

#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"

namespace backend {

void WindowState::Handle(WindowEvent event) {
    const bool wasPaused = paused();
    switch (event) {
        case WindowEvent::FocusLost:
            focused_ = false;
            break;
        case WindowEvent::FocusGained:
            focused_ = true;
            break;
        case WindowEvent::Minimised:
            minimised_ = true;
            break;
        case WindowEvent::Restored:
            minimised_ = false;
            break;
        case WindowEvent::Background:
            background_ = true;
            break;
        case WindowEvent::Foreground:
            background_ = false;
            break;
    }
    // Minimised after FocusLost ends here, as the game is already paused. Restored before
    // FocusGained does too, so unpausing waits for the last reason to go.
    if (paused() == wasPaused) return;
    engine::World::SetApplicationPaused(paused());
    if (paused())
        ui::EventSystem::Queue({ui::EventSystem::InputEvent::Kind::Cancel, 0, {}, ui::Key::Space});
}

}  // namespace backend
