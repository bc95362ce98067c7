#include "platform/sdk/AnswerThreads.h"

namespace sdk {

void AnswerThreads::Start(std::function<void()> answer) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back(std::move(answer));
}

void AnswerThreads::JoinAll() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(threads_);
    }
    for (auto& t : running)
        if (t.joinable()) t.join();
}

}  // namespace sdk
