#include "platform/sdk/FrameLoopQueue.h"

#include <mutex>
#include <vector>

#include "platform/engine/Log.h"

namespace sdk {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};
Queue& Shared() {
    static Queue queue;
    return queue;
}
}  // namespace

void FrameLoopQueue::Post(std::function<void()> work) {
    std::lock_guard lock(Shared().mutex);
    Shared().work.push_back(std::move(work));
}

void FrameLoopQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Shared().mutex);
        batch.swap(Shared().work);
    }
    for (auto& work : batch) {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            // A failing handler is a bug to see in the log, not a reason to stop the game.
            engine::Log::Error(std::string("SDK callback failed: ") + e.what());
        }
    }
}

std::size_t FrameLoopQueue::Pending() {
    std::lock_guard lock(Shared().mutex);
    return Shared().work.size();
}

void FrameLoopQueue::Clear() {
    std::lock_guard lock(Shared().mutex);
    Shared().work.clear();
}

}  // namespace sdk
