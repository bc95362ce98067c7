#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/FinishedGames.h"
#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace app {

struct Options;

// The run's replays, between the frame loop and the replay library. Every street game gets
// a defined start (its own recorded seed, and its clocks written down) and is recorded from
// there, whether it was chosen in the menus or on the command line; each booking hands the
// game to FinishedGames (and, with --record, to a file). Or, with --replay, one recorded
// street is played back from the same start.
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

    // Records every street game. `firstSeed` seeds the first street (a run's --seed, so that a
    // game chosen on the command line plays as it always has); later ones draw their seed
    // from the random source. With `file`, each booked game is also written there.
    ReplaySession(std::optional<std::uint32_t> firstSeed,
                  std::optional<std::filesystem::path> file);
    // After the backend is up: the recorded selections into the (in-memory) profile and the
    // viewport; the street then starts from the recorded seed and clocks.
    explicit ReplaySession(replay::Replay replay);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Takes the scene switches (a street's start) and the bookings; one session at a time.
    void Attach();

    double FrameSeconds(double seconds);
    void InputPhase();
    bool Playing() const { return player_ != nullptr; }
    bool PlayedOut() const { return player_ && player_->Finished(); }
    // With --record: writes the game each time it books, and at the run's end the street
    // recorded so far when nothing was booked; false with a logged line on failure.
    bool WriteRecording(bool runEnds);
    // The line that says the replay did not come to what it claims; empty when it did.
    std::string Mismatch() const;

    // What the street has booked, as a replay's claim: the last result with the street's
    // coins and experience; none before the first booking.
    static std::optional<replay::ReplayResult> Booked();

private:
    void SceneEntered(const std::string& scene);
    void StartStreet();
    std::optional<FinishedGameReplay> Finished();

    std::unique_ptr<replay::ReplayRecorder> recorder_;
    std::unique_ptr<replay::ReplayPlayer> player_;
    std::optional<std::uint32_t> nextSeed_;
    std::optional<std::filesystem::path> file_;
    std::string contentHash_;    // of this run's content, once it is asked for
    long long bookedFrame_ = 0;  // the street frame of the replayed game's last booking
    int writtenBookings_ = 0;    // with --record: the bookings in the file written last
    bool written_ = false;
    bool attached_ = false;
};

}  // namespace app
