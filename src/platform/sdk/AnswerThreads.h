#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// The threads on which the platform services answer, as their device versions do: each
// answer runs on its own thread, after the delay the service takes. Answers still running
// at exit are waited for.
//
// The browser build has no threads (they need a cross-origin isolated page): there the
// answers run on the frame loop, from RunDue(), once their delay has passed.
class AnswerThreads {
public:
    AnswerThreads() = default;
    AnswerThreads(const AnswerThreads&) = delete;
    AnswerThreads& operator=(const AnswerThreads&) = delete;
    ~AnswerThreads() { JoinAll(); }

    void Start(std::function<void()> answer, double delaySeconds = 0.0);
    void JoinAll();

    // Runs the answers whose delay has passed; called once per frame. Only the browser
    // build has any: elsewhere each answer runs on its own thread.
    static void RunDue();

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace sdk
