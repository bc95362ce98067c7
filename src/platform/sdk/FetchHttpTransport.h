#pragma once

#ifdef __EMSCRIPTEN__

#include <deque>
#include <memory>
#include <string>

#include "platform/sdk/HttpTransport.h"

namespace sdk {

// The browser's transport: the page's fetch sends each request; the browser calls back
// between frames, and the answers wait for the frame loop's Pump() like the desktop's.
class FetchHttpTransport final : public HttpTransport {
public:
    explicit FetchHttpTransport(std::string address) : address_(std::move(address)) {}
    ~FetchHttpTransport() override;

    void Send(HttpRequest request, Done done) override;
    void Pump() override;

    struct InFlight;

private:
    std::string address_;
    // Shared with the fetches still on their way: one that ends after the transport is gone
    // finds it marked closed and only frees itself.
    std::shared_ptr<struct Inbox> inbox_;
};

}  // namespace sdk

#endif
