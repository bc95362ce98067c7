#pragma once

#ifndef __EMSCRIPTEN__

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sdk/HttpTransport.h"

namespace httplib {
class Client;
}

namespace sdk {

// The desktop's transport: one worker thread sends the requests in order over one
// keep-alive connection; the answers wait for the frame loop's Pump().
class ThreadedHttpTransport final : public HttpTransport {
public:
    explicit ThreadedHttpTransport(const std::string& address);
    ~ThreadedHttpTransport() override;
    ThreadedHttpTransport(const ThreadedHttpTransport&) = delete;
    ThreadedHttpTransport& operator=(const ThreadedHttpTransport&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Pump() override;

private:
    struct Job {
        HttpRequest request;
        Done done;
    };
    struct Answered {
        HttpAnswer answer;
        Done done;
    };
    void Work();
    HttpAnswer Exchange(const HttpRequest& request);

    std::unique_ptr<httplib::Client> client_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Answered> answers_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdk

#endif
