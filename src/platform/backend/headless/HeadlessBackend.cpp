#include "platform/backend/headless/HeadlessBackend.h"

#include <thread>

namespace backend {

HeadlessBackend::HeadlessBackend(bool paced)
    : paced_(paced), nextFrame_(std::chrono::steady_clock::now()) {}

double HeadlessBackend::NextFrameSeconds() {
    if (paced_) {
        nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrameSeconds));
        std::this_thread::sleep_until(nextFrame_);
    }
    return kFrameSeconds;
}

}  // namespace backend
