/*
 * Plays an online score service in memory, so score code can run without a network. The transport
 * records each request in the shared service and works out the answer from the service's fields at
 * once, but queues it with its callback. Callbacks run only in Pump, so a test has to pump before
 * it sees a result.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/HttpTransport.h"

namespace testsupport {

// A stand-in for the score service behind a transport: it answers each request with what
// `answer` says, and hands the answer back on the transport's next Pump, as the real
// transports do.
struct FakeScoreService {
    std::vector<sdk::HttpRequest> sent;
    int gameStatus = 200;
    int registrationStatus = 201;  // 200: the service knows this player already
    bool reachable = true;
    std::string board = R"({"players": [{"rank": 1, "name": "Ana", "experience": 900}]})";
    std::string rank = R"({"rank": 2, "name": "Player 0a0a", "experience": 40})";

    sdk::HttpAnswer Answer(const sdk::HttpRequest& request) const {
        // Status 0 with an error text means no HTTP answer came at all, unlike the 404 below.
        if (!reachable) return {0, {}, "Connection"};
        if (request.path == "/v1/players") return {registrationStatus, "{}", {}};
        if (request.path == "/v1/games") {
            if (gameStatus == 200)
                return {200, R"({"credited": 40, "experience": 40, "rank": 2})", {}};
            return {gameStatus, R"({"error": "replay: the game came to another result"})", {}};
        }
        if (request.path.starts_with("/v1/board")) return {200, board, {}};
        if (request.path.starts_with("/v1/players/")) return {200, rank, {}};
        return {404, R"({"error": "no such request"})", {}};
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : sent) paths.push_back(r.method + " " + r.path);
        return paths;
    }
};

class FakeScoreTransport final : public sdk::HttpTransport {
public:
    explicit FakeScoreTransport(std::shared_ptr<FakeScoreService> service)
        : service_(std::move(service)) {}
    // The answer is fixed here: changing gameStatus between Send and Pump does not alter a request
    // already queued.
    void Send(sdk::HttpRequest request, Done done) override {
        service_->sent.push_back(request);
        pending_.emplace_back(service_->Answer(request), std::move(done));
    }
    void Pump() override {
        // The queue is emptied before the callbacks run, so one that sends again adds to the next
        // Pump and does not disturb this loop.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& [answer, done] : due) done(answer);
    }

private:
    std::shared_ptr<FakeScoreService> service_;
    std::deque<std::pair<sdk::HttpAnswer, Done>> pending_;
};

}  // namespace testsupport
