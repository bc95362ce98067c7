#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace scores {

// Checks a submitted replay by playing it with the game's own code: the file is read here,
// then played headless in a process of its own (this program with --verify, linked with the
// game), a few at a time. Only a game that comes to exactly the result it claims passes.
class ReplayVerifier {
public:
    struct Verdict {
        enum class Status { Verified, Malformed, Incompatible, Mismatch, Failed };
        Status status = Status::Failed;
        std::string reason;  // one line, for the player
        std::optional<replay::Replay> replay;
        replay::ReplayResult result;  // what the game came to (Verified)
    };

    // `program` is run as `program --verify FILE`.
    ReplayVerifier(std::filesystem::path program, int workers, int seconds);
    ~ReplayVerifier();

    Verdict Verify(std::string_view text);
    // Replays played so far.
    long long played() const { return played_; }

    // The --verify side: plays FILE and prints "played won|lost P C E S" or "played none".
    static int PlayInThisProcess(const std::filesystem::path& file);

private:
    // What the game came to, or nothing with the reason.
    std::optional<replay::ReplayResult> Play(std::string_view text, std::string& reason);

    std::filesystem::path program_;
    std::filesystem::path folder_;
    int seconds_;
    std::counting_semaphore<1024> slots_;
    std::atomic<long long> next_{0};
    std::atomic<long long> played_{0};
    std::string gameVersion_;
    std::string contentHash_;
};

}  // namespace scores
