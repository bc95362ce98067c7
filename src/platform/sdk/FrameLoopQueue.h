#pragma once

#include <functional>

namespace sdk {

// Work handed to the frame loop: the advertising SDK's callbacks change scene objects, so
// they run only here, between frames, whoever asked for them and from whatever thread.
class FrameLoopQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while it runs waits for the next.
    static void Drain();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace sdk
