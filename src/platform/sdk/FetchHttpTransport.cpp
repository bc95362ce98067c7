/*
 * Sends HTTP requests through the browser's fetch and holds the answers until the frame loop
 * collects them. Send allocates a flight record that owns the request and travels as the fetch's
 * user data; Finished turns the result into an answer, puts it in the shared inbox and deletes the
 * record. Pump then runs the callbacks. Each flight shares ownership of the inbox, so the inbox
 * can outlive the transport.
 */
#ifdef __EMSCRIPTEN__

#include "platform/sdk/FetchHttpTransport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <vector>

#include "platform/sdk/ScoreServiceAddress.h"

namespace sdk {

struct Inbox {
    struct Answered {
        HttpAnswer answer;
        HttpTransport::Done done;
    };
    std::deque<Answered> answers;
    bool closed = false;
};

struct FetchHttpTransport::InFlight {
    std::shared_ptr<Inbox> inbox;
    HttpRequest request;
    Done done;
    std::vector<const char*> headers;  // name, value, ..., nullptr; into `request`
};

namespace {
// Handles both success and error, so a 404 still arrives with its status and any body; only status
// 0 sets the error text.
void Finished(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<FetchHttpTransport::InFlight*>(fetch->userData);
    HttpAnswer answer;
    // A fetch that never reached the service (no network, refused, blocked) ends with
    // status 0.
    answer.status = fetch->status;
    // The body is copied because closing the fetch frees its data.
    if (fetch->status != 0 && fetch->data) answer.body.assign(fetch->data, fetch->numBytes);
    if (fetch->status == 0) answer.error = "the service could not be reached";
    emscripten_fetch_close(fetch);
    if (!flight->inbox->closed)
        flight->inbox->answers.push_back({std::move(answer), std::move(flight->done)});
    delete flight;
}
}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::ForAddress(const std::string& address) {
    if (!ScoreServiceAddress::Usable(address)) return nullptr;
    return std::make_unique<FetchHttpTransport>(address);
}

FetchHttpTransport::~FetchHttpTransport() {
    if (inbox_) inbox_->closed = true;
}

void FetchHttpTransport::Send(HttpRequest request, Done done) {
    if (!inbox_) inbox_ = std::make_shared<Inbox>();
    auto* flight = new InFlight{inbox_, std::move(request), std::move(done), {}};
    // Content-Type goes in before any pointer is taken: a growing vector could move the strings
    // that the pointers refer to.
    flight->request.headers.emplace_back("Content-Type", flight->request.contentType);
    for (const auto& [name, value] : flight->request.headers) {
        flight->headers.push_back(name.c_str());
        flight->headers.push_back(value.c_str());
    }
    flight->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, flight->request.method.c_str(),
                 sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Headers and body are passed as pointers into the flight record, which must stay alive until
    // Finished runs.
    attr.requestHeaders = flight->headers.data();
    if (flight->request.method != "GET") {
        attr.requestData = flight->request.body.data();
        attr.requestDataSize = flight->request.body.size();
    }
    attr.userData = flight;
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    const std::string url = address_ + flight->request.path;
    emscripten_fetch(&attr, url.c_str());
}

void FetchHttpTransport::Pump() {
    if (!inbox_) return;
    std::deque<Inbox::Answered> answered;
    // The swap lets a callback call Send while the loop runs; an answer that arrives meanwhile
    // waits for the next Pump.
    answered.swap(inbox_->answers);
    for (auto& a : answered) {
        if (a.done) a.done(std::move(a.answer));
    }
}

}  // namespace sdk

#endif
