#pragma once

#include "app/Options.h"

namespace app {

// The game in a browser page: the browser owns the frame loop and calls one frame step of
// App per animation frame, after the profile folder has been read from the page's storage.
class BrowserLoop {
public:
    // True in a browser page (not under node, and not for the command-line modes that run
    // to an end: headless runs, screenshots, sound export, help).
    static bool Wanted(const Options& options);
    // Hands the frame loop to the browser; does not return.
    [[noreturn]] static void Start(Options options);
};

}  // namespace app
