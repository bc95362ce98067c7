#pragma once

#include <SDL.h>

#include <map>

namespace backend {

// Turns SDL events into the interface's pointer and key events: the mouse and each
// finger are pointers, Space, S, Escape (and the Android back key), Enter and Backspace
// are keys, and typed text is text.
class SdlInput {
public:
    // Queues what the event means; false when it asks the game to close.
    bool Handle(const SDL_Event& event, SDL_Window* window, SDL_Renderer* renderer);

private:
    int FingerPointer(SDL_FingerID finger);
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace backend
