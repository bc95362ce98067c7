/*
 * Stands in for game services with process-wide state: a configurable sign-in and scores kept in a
 * replaceable store. Sign-in answers through AnswerThreads and sets the flag that score reports
 * depend on. Reports and score queries run directly on the caller's thread.
 */
#include "platform/sdk/GameServices.h"

#include <atomic>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/sdk/AnswerThreads.h"
#include "platform/sdk/MemoryLeaderboardStore.h"

namespace sdk {

namespace {
struct State {
    std::shared_ptr<LeaderboardStore> store = std::make_shared<MemoryLeaderboardStore>();
    // These flags are atomic because the sign-in answer uses them from its own thread.
    std::atomic<bool> signInSucceeds{true};
    std::atomic<bool> signedIn{false};
    std::atomic<bool> activated{false};
    std::string playerName = "Player";
    std::string leaderboardId;
    std::function<void()> screen;
    // Declared last, so destroyed first: its destructor waits for answers while the fields they
    // use still exist.
    AnswerThreads threads;
};
State& Shared() {
    static State state;
    return state;
}
}  // namespace

void GameServices::Configure(std::shared_ptr<LeaderboardStore> store, bool signInSucceeds,
                             std::string playerName) {
    // A null store keeps the present one, so there is always one to call.
    if (store) Shared().store = std::move(store);
    Shared().signInSucceeds = signInSucceeds;
    Shared().playerName = std::move(playerName);
}

void GameServices::SetLeaderboardId(std::string id) {
    Shared().leaderboardId = std::move(id);
}

const std::string& GameServices::LeaderboardId() {
    return Shared().leaderboardId;
}

void GameServices::Activate() {
    Shared().activated = true;
}

void GameServices::Authenticate(bool, SignInCallback callback) {
    Shared().threads.Start([callback = std::move(callback)] {
        // Read when the answer runs, not at the call. Without Activate the sign-in fails even if
        // configured to succeed.
        const bool ok = Shared().activated && Shared().signInSucceeds;
        // Set before the callback, so a callback that reports a score already counts as signed in.
        Shared().signedIn = ok;
        if (callback) callback(ok ? SignInStatus::Success : SignInStatus::Failed);
    });
}

bool GameServices::IsSignedIn() {
    return Shared().signedIn;
}

const std::string& GameServices::PlayerName() {
    return Shared().playerName;
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
    // The store is reached only with a sign-in and a non-empty id; otherwise the result is false.
    const bool stored = Shared().signedIn && !leaderboardId.empty() &&
                        Shared().store->Submit(leaderboardId, Shared().playerName, score);
    if (done) done(stored);
}

std::vector<LeaderboardEntry> GameServices::BestScores(const std::string& leaderboardId,
                                                       int count) {
    return Shared().store->Best(leaderboardId, count);
}

void GameServices::SetLeaderboardScreen(std::function<void()> show) {
    Shared().screen = std::move(show);
}

void GameServices::ShowLeaderboardUI() {
    if (Shared().screen)
        Shared().screen();
    else
        engine::Log::Info("Game services: no leaderboard screen in this build");
}

void GameServices::JoinAll() {
    Shared().threads.JoinAll();
}

void GameServices::Reset() {
    // Comes first, since a sign-in still running could set the flag again after it was cleared.
    JoinAll();
    Shared().store = std::make_shared<MemoryLeaderboardStore>();
    Shared().signInSucceeds = true;
    Shared().signedIn = false;
    Shared().activated = false;
    Shared().playerName = "Player";
    Shared().leaderboardId.clear();
    Shared().screen = nullptr;
}

}  // namespace sdk
