#pragma once

#ifndef __EMSCRIPTEN__

#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "platform/sdk/HttpTransport.h"

namespace sdk {

struct HttpTimeouts {
    // A service that does not take the connection within this is taken as unreachable; one
    // that has connected may take its time to replay a long game.
    std::time_t connectSeconds = 3;
    std::time_t readSeconds = 90;
};

// The desktop's transport: one worker thread sends the requests in order over one
// keep-alive connection; the answers wait for the frame loop's Pump(). Destroying it never
// waits on the network: a request on its way is cut off, or left to end on its own.
class ThreadedHttpTransport final : public HttpTransport {
public:
    explicit ThreadedHttpTransport(const std::string& address, HttpTimeouts timeouts = {});
    ~ThreadedHttpTransport() override;
    ThreadedHttpTransport(const ThreadedHttpTransport&) = delete;
    ThreadedHttpTransport& operator=(const ThreadedHttpTransport&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Pump() override;

private:
    // What the worker shares with the transport; the worker keeps it alive after the
    // transport is gone.
    struct Line;
    std::shared_ptr<Line> line_;
    std::thread worker_;
};

}  // namespace sdk

#endif
