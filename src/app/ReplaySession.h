#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace app {

struct Options;

// The run's replay, when it has one: it records the chosen game (--record) or plays a
// recorded one back (--replay), between the frame loop and the replay library.
class ReplaySession {
public:
    // The replay in FILE, checked against this build; an error line when it cannot be played.
    struct Loaded {
        std::optional<replay::Replay> replay;
        std::string error;
    };
    static Loaded Load(const std::filesystem::path& file);
    // Why this build cannot play the replay to the same result; empty when it can.
    static std::string Incompatible(const replay::Replay& replay);
    // This build's version and content fingerprint, as replays name them.
    static std::string GameVersion();
    static std::string ContentHash();

    // Takes the recorded game's choices into the options (seed, game) before start-up.
    static void ChooseGame(const replay::Replay& replay, Options& options);

    // After the game is selected and the backend is up: the selections into the (in-memory)
    // profile and the viewport, then playing starts.
    static std::unique_ptr<ReplaySession> Play(replay::Replay replay);
    // After the game is selected and the backend is up: the header from the run's choices.
    static std::unique_ptr<ReplaySession> Record(std::filesystem::path file, std::uint32_t seed,
                                                 const Options& options);

    double FrameSeconds(double seconds);
    void InputPhase();
    bool Playing() const { return player_ != nullptr; }
    bool PlayedOut() const { return player_ && player_->Finished(); }
    // Writes the recorded game with its result (once); false with a logged line on failure.
    bool WriteRecording();
    // The recorded game's text with its result, once it has one (what WriteRecording writes);
    // handed out once.
    std::optional<std::string> FinishedText();
    // The line that says the replay did not come to what it claims; empty when it did.
    std::string Mismatch() const;

private:
    std::unique_ptr<replay::ReplayRecorder> recorder_;
    std::unique_ptr<replay::ReplayPlayer> player_;
    std::filesystem::path file_;
    bool written_ = false;
    std::optional<std::string> finished_;
    bool handedOut_ = false;
};

}  // namespace app
