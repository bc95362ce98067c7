#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// The threads on which the platform services answer, as their device versions do: each
// answer runs on its own thread. Answers still running at exit are waited for.
class AnswerThreads {
public:
    AnswerThreads() = default;
    AnswerThreads(const AnswerThreads&) = delete;
    AnswerThreads& operator=(const AnswerThreads&) = delete;
    ~AnswerThreads() { JoinAll(); }

    void Start(std::function<void()> answer);
    void JoinAll();

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace sdk
