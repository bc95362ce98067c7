#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct HttpRequest {
    std::string method;  // GET, POST, PUT
    std::string path;    // from the service's address on: "/v1/board?limit=10"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "application/json";
};

struct HttpAnswer {
    int status = 0;  // 0: the service could not be reached
    std::string body;
    std::string error;  // why it could not be reached (never a header: they hold secrets)
};

// Requests to one web service, sent off the frame loop: a worker thread on the desktop, the
// browser's fetch on the web. Each answer is handed back on the frame loop, from Pump(), in
// the order the requests were sent; a frame never waits on the network.
class HttpTransport {
public:
    using Done = std::function<void(HttpAnswer)>;
    virtual ~HttpTransport() = default;
    virtual void Send(HttpRequest request, Done done) = 0;
    // Runs the callbacks of the answers that have come in; once per frame.
    virtual void Pump() = 0;

    // The transport of this build for a service at `address` ("http://host:port"); none
    // when the address cannot be used, with a log line saying why.
    static std::unique_ptr<HttpTransport> ForAddress(const std::string& address);
};

}  // namespace sdk
