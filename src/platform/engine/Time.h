#pragma once

namespace engine {

// The two clocks of the frame loop. Game time runs at `timeScale` (0 is the pause);
// real time always runs. The frame loop writes these; game code only reads them.
struct Time {
    static inline float deltaTime =
        0;  // game seconds of this frame (fixed step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline float time = 0;               // game seconds since launch
    static inline float unscaledTime = 0;       // real seconds since launch
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline long long frameCount = 0;

    // Back to the values at launch.
    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = 0;
    }
};

}  // namespace engine
