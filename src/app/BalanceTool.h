#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceGame.h"
#include "app/BalanceReport.h"
#include "app/Options.h"

namespace app {

// `gassy-street --balance`: plays every level of every chapter and each location's record
// game headless with both built-in players and `--seeds` seeds, several games at once; prints
// the table with the goals each level meets and the cover shares, writes balance.csv and
// balance.png (into the current folder unless --out names one). A progress line on stderr
// shows how far it is. It fails when a goal is missed.
//
// The seeds are new each run (`--seed-base` repeats a run): goals met only on the seeds the
// levels were tuned on would not be met.
//
// With --check it plays only the levels, only with the perfect player, and fails when one of
// them is not won within kCheckSeconds of game time: an unwinnable level is a fault.
class BalanceTool {
public:
    static constexpr int kMostThreadsByDefault = 6;
    static constexpr float kCheckSeconds = BalanceReport::kTimelyWinSeconds;

    explicit BalanceTool(const Options& options) : options_(options) {}
    int Run();

    // Writes the table and the chart into `folder`, creating it; one line per file on what
    // was written or could not be. False when something could not be written.
    static bool WriteFiles(const std::filesystem::path& folder, const BalanceReport& report,
                           const std::vector<std::string>& notes, std::string& said);

private:
    // The games of every level and record game, both players, every seed, in table order.
    std::vector<BalanceGame> Games(std::uint32_t seedBase) const;
    int Threads() const;
    // Plays the games in parallel; an outcome per game, none where one could not run.
    std::vector<std::optional<BalanceGame::Outcome>> PlayAll(
        const std::filesystem::path& executable, const std::vector<BalanceGame>& games) const;
    int Check(const std::vector<BalanceGame>& games,
              const std::vector<std::optional<BalanceGame::Outcome>>& outcomes) const;

    const Options& options_;
};

}  // namespace app
