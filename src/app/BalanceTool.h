#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/BalanceGame.h"
#include "app/Options.h"

namespace app {

// `gassy-street --balance`: plays every level of every chapter and each location's record
// game headless with both built-in players and `--seeds` seeds, several games at once; prints
// the table and the cover shares, writes balance.csv and balance.png (next to the executable
// unless --out names a folder). A progress line on stderr shows how far it is.
//
// With --check it plays only the levels, only with the perfect player, and fails when one of
// them is not won within kCheckSeconds of game time: an unwinnable level is a fault.
class BalanceTool {
public:
    static constexpr int kMostThreadsByDefault = 6;
    static constexpr float kCheckSeconds = 5 * 60;

    explicit BalanceTool(const Options& options) : options_(options) {}
    int Run();

private:
    // The games of every level and record game, both players, every seed, in table order.
    std::vector<BalanceGame> Games() const;
    int Threads() const;
    // Plays the games in parallel; an outcome per game, none where one could not run.
    std::vector<std::optional<BalanceGame::Outcome>> PlayAll(
        const std::filesystem::path& executable, const std::vector<BalanceGame>& games) const;
    int Check(const std::vector<BalanceGame>& games,
              const std::vector<std::optional<BalanceGame::Outcome>>& outcomes) const;

    const Options& options_;
};

}  // namespace app
