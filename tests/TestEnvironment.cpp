// Compiled into every test executable: each test process reads the source tree's content
// and the fonts its build cut (as the game finds them next to itself), with no window system
// or sound card, unless the environment it was started in says otherwise.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    constexpr int kKeepOuter = 0;
    setenv("GS_CONTENT_DIR", GS_CONTENT_DIR, kKeepOuter);
    setenv("GS_FONT_DIR", GS_TEST_FONT_DIR, kKeepOuter);
    setenv("SDL_VIDEODRIVER", "offscreen", kKeepOuter);
    setenv("SDL_AUDIODRIVER", "dummy", kKeepOuter);
    return true;
}();

}  // namespace
