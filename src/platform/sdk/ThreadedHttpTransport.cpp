#ifndef __EMSCRIPTEN__

#include "platform/sdk/ThreadedHttpTransport.h"

#include <httplib.h>

#include "platform/sdk/ScoreServiceAddress.h"

namespace sdk {

namespace {
// A service that does not answer the connection within this is taken as unreachable; one
// that has connected may take its time to replay a long game.
constexpr time_t kConnectSeconds = 3;
constexpr time_t kReadSeconds = 90;
}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::ForAddress(const std::string& address) {
    if (!ScoreServiceAddress::Usable(address)) return nullptr;
    return std::make_unique<ThreadedHttpTransport>(address);
}

ThreadedHttpTransport::ThreadedHttpTransport(const std::string& address)
    : client_(std::make_unique<httplib::Client>(address)) {
    client_->set_connection_timeout(kConnectSeconds, 0);
    client_->set_read_timeout(kReadSeconds, 0);
    client_->set_write_timeout(kReadSeconds, 0);
    client_->set_keep_alive(true);
    worker_ = std::thread([this] { Work(); });
}

ThreadedHttpTransport::~ThreadedHttpTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // A request on its way is cut off rather than waited for: quitting never waits on it,
    // and what it carried is still queued in the profile.
    client_->stop();
    worker_.join();
}

void ThreadedHttpTransport::Send(HttpRequest request, Done done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

void ThreadedHttpTransport::Pump() {
    std::deque<Answered> answered;
    {
        std::lock_guard lock(mutex_);
        answered.swap(answers_);
    }
    for (auto& a : answered) {
        if (a.done) a.done(std::move(a.answer));
    }
}

void ThreadedHttpTransport::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpAnswer answer = Exchange(job.request);
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        answers_.push_back({std::move(answer), std::move(job.done)});
    }
}

HttpAnswer ThreadedHttpTransport::Exchange(const HttpRequest& request) {
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) headers.emplace(name, value);
    auto result =
        request.method == "POST" ? client_->Post(request.path.c_str(), headers, request.body,
                                                 request.contentType.c_str())
        : request.method == "PUT"
            ? client_->Put(request.path.c_str(), headers, request.body, request.contentType.c_str())
            : client_->Get(request.path.c_str(), headers);
    if (!result) return {0, {}, httplib::to_string(result.error())};
    return {result->status, result->body, {}};
}

}  // namespace sdk

#endif
