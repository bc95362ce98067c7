#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "RateLimiter.h"
#include "ReplayVerifier.h"
#include "ScoreSettings.h"
#include "ScoreStore.h"

namespace httplib {
class Server;
}

namespace scores {

// The HTTP face of the leaderboard (server/README.md lists the requests): players register
// an anonymous identity, send the replays of their finished games and read the board. Every
// refusal has a status and a one-line reason and changes nothing.
class ScoreService {
public:
    ScoreService(const ScoreSettings& settings, std::filesystem::path verifyProgram);
    ~ScoreService();

    // Binds the address (port 0: any free port) and serves on threads of its own; the port.
    int Start();
    // Serves on this thread until Stop().
    bool Run();
    void Stop();

    ScoreStore& store() { return store_; }
    ReplayVerifier& verifier() { return verifier_; }

private:
    void Routes();

    ScoreSettings settings_;
    ScoreStore store_;
    ReplayVerifier verifier_;
    RateLimiter limiter_;
    std::unique_ptr<httplib::Server> http_;
    std::thread serving_;
};

}  // namespace scores
