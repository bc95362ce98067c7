#ifndef __EMSCRIPTEN__

#include "platform/sdk/ThreadedHttpTransport.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/sdk/ScoreServiceAddress.h"

namespace sdk {

struct ThreadedHttpTransport::Line {
    struct Job {
        HttpRequest request;
        Done done;
    };
    struct Answered {
        HttpAnswer answer;
        Done done;
    };

    explicit Line(const std::string& address) : client(address) {}

    void Work();
    HttpAnswer Exchange(const HttpRequest& request);
    void CutOffUntilTheWorkerLeaves();

    httplib::Client client;
    std::mutex mutex;
    std::condition_variable wake;  // a job came, or the transport is going
    std::condition_variable gone;  // the worker has left
    std::deque<Job> jobs;
    std::deque<Answered> answers;
    bool stopping = false;
    bool busy = false;  // a request is on its way
    bool left = false;
};

std::unique_ptr<HttpTransport> HttpTransport::ForAddress(const std::string& address) {
    if (!ScoreServiceAddress::Usable(address)) return nullptr;
    return std::make_unique<ThreadedHttpTransport>(address);
}

ThreadedHttpTransport::ThreadedHttpTransport(const std::string& address, HttpTimeouts timeouts)
    : line_(std::make_shared<Line>(address)) {
    line_->client.set_connection_timeout(timeouts.connectSeconds, 0);
    line_->client.set_read_timeout(timeouts.readSeconds, 0);
    line_->client.set_write_timeout(timeouts.readSeconds, 0);
    line_->client.set_keep_alive(true);
    worker_ = std::thread([line = line_] { line->Work(); });
}

ThreadedHttpTransport::~ThreadedHttpTransport() {
    bool busy = false;
    {
        std::lock_guard lock(line_->mutex);
        line_->stopping = true;
        busy = line_->busy;
    }
    line_->wake.notify_all();
    if (!busy) {
        worker_.join();  // it was waiting for work and leaves at once
        return;
    }
    // A request on its way is never waited for (what it carried is still queued in the
    // profile). The client cannot be stopped while it connects, and a stop that comes before
    // the request has its connection does nothing: the worker is left to end on its own,
    // and a helper stops the client until it has.
    worker_.detach();
    std::thread([line = line_] { line->CutOffUntilTheWorkerLeaves(); }).detach();
}

void ThreadedHttpTransport::Send(HttpRequest request, Done done) {
    {
        std::lock_guard lock(line_->mutex);
        line_->jobs.push_back({std::move(request), std::move(done)});
    }
    line_->wake.notify_one();
}

void ThreadedHttpTransport::Pump() {
    std::deque<Line::Answered> answered;
    {
        std::lock_guard lock(line_->mutex);
        answered.swap(line_->answers);
    }
    for (auto& a : answered) {
        if (a.done) a.done(std::move(a.answer));
    }
}

void ThreadedHttpTransport::Line::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) break;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        HttpAnswer answer = Exchange(job.request);
        lock.lock();
        busy = false;
        if (stopping) break;
        answers.push_back({std::move(answer), std::move(job.done)});
    }
    left = true;
    gone.notify_all();
}

void ThreadedHttpTransport::Line::CutOffUntilTheWorkerLeaves() {
    constexpr auto kAgainAfter = std::chrono::milliseconds(20);
    std::unique_lock lock(mutex);
    while (!left) {
        lock.unlock();
        client.stop();
        lock.lock();
        gone.wait_for(lock, kAgainAfter, [this] { return left; });
    }
}

HttpAnswer ThreadedHttpTransport::Line::Exchange(const HttpRequest& request) {
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) headers.emplace(name, value);
    auto result =
        request.method == "POST"
            ? client.Post(request.path.c_str(), headers, request.body, request.contentType.c_str())
        : request.method == "PUT"
            ? client.Put(request.path.c_str(), headers, request.body, request.contentType.c_str())
            : client.Get(request.path.c_str(), headers);
    if (!result) return {0, {}, httplib::to_string(result.error())};
    return {result->status, result->body, {}};
}

}  // namespace sdk

#endif
