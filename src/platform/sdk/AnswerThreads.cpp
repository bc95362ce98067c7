/*
 * Runs delayed answers in one of two ways, chosen at compile time. With threads, each answer
 * sleeps and runs on its own thread, which is listed until joined. Under Emscripten, the answers
 * of all instances share one queue that is emptied by polling.
 */
#include "platform/sdk/AnswerThreads.h"

#include <chrono>

namespace sdk {

#ifndef __EMSCRIPTEN__

void AnswerThreads::Start(std::function<void()> answer, double delaySeconds) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back([answer = std::move(answer), delaySeconds] {
        if (delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds));
        answer();
    });
}

void AnswerThreads::JoinAll() {
    // Taken out under the lock but joined outside it, so a running answer can call Start without a
    // deadlock.
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(threads_);
    }
    for (auto& t : running)
        if (t.joinable()) t.join();
}

void AnswerThreads::RunDue() {}

#else

namespace {
using Clock = std::chrono::steady_clock;
struct Pending {
    // Tells the instances apart in the shared queue, so that JoinAll runs only its own answers.
    const AnswerThreads* owner;
    Clock::time_point due;
    std::function<void()> answer;
};
std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

// Runs, in the order they were started, the answers that `take` picks; an answer may start
// others, which wait for the next call.
template <class Take>
void RunPicked(Take take) {
    // Moved out before any runs, because an answer that calls Start grows the queue and would
    // invalidate the iterators.
    std::vector<Pending> picked;
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        if (take(*it)) {
            picked.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : picked) p.answer();
}
}  // namespace

void AnswerThreads::Start(std::function<void()> answer, double delaySeconds) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0.0));
    Queue().push_back({this, Clock::now() + delay, std::move(answer)});
}

void AnswerThreads::JoinAll() {
    // Ignores the due time: answers not yet due run at once instead of being waited for.
    RunPicked([this](const Pending& p) { return p.owner == this; });
}

void AnswerThreads::RunDue() {
    const auto now = Clock::now();
    RunPicked([now](const Pending& p) { return p.due <= now; });
}

#endif

}  // namespace sdk
