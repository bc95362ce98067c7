#pragma once

#include <string>

#include "platform/engine/GameObject.h"

// Opens a page of the game (store, privacy policy) in the system's browser. When no browser
// takes it, the screen's dialog says so, so a press never ends in nothing visible.
class BrowserLink {
public:
    static constexpr const char* kFailedKey = "Dialog.NoBrowser";

    // `dialog` is the object that carries the screen's DialogController; without one the
    // failure is only in the log.
    static bool Open(const std::string& url, engine::GameObject* dialog);
};
