#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/BalanceGame.h"

namespace app {

// The balance tool's figures: one row per chapter, level (or record game) and player, from
// the outcomes of its seeds; printed as a table and written as CSV.
class BalanceReport {
public:
    struct Row {
        int chapter = 0;
        std::string chapterName;
        std::optional<int> level;  // none: the record game
        BalanceGame::Player player = BalanceGame::Player::Perfect;
        int games = 0;
        int ended = 0;  // games that booked a result
        int wins = 0;
        int caught = 0;      // losses by farting without cover
        int threeStars = 0;  // wins rated three stars
        int timelyWins = 0;  // wins within kTimelyWinSeconds of game time
        float medianSeconds = 0, p90Seconds = 0, longestSeconds = 0;
        float stars = 0, coins = 0, experience = 0;  // means over the games
        float cover = 0, held = 0;                   // means of the shares

        float winRate() const { return Share(wins); }
        float threeStarShare() const { return Share(threeStars); }
        float Share(int count) const { return games > 0 ? static_cast<float>(count) / games : 0; }
    };

    // A level the perfect player needs longer than this for is as good as lost.
    static constexpr float kTimelyWinSeconds = 5 * 60;

    // One row from the outcomes of one level and player (games that could not run left out).
    static Row Summarise(const BalanceGame& game, std::string chapterName,
                         const std::vector<BalanceGame::Outcome>& outcomes);
    // The value below which `share` of the sorted values lie (linear between neighbours).
    static float Percentile(std::vector<float> values, float share);

    void Add(Row row) { rows_.push_back(std::move(row)); }
    const std::vector<Row>& rows() const { return rows_; }

    // `notes`, when given, has one entry per row: appended to the row in the table, and in a
    // column of its own in the CSV.
    std::string Table(const std::vector<std::string>& notes = {}) const;
    std::string Csv(const std::vector<std::string>& notes = {}) const;
    // Cover share per location (the record games and the levels), both players.
    std::string CoverTable() const;

private:
    std::vector<Row> rows_;
};

}  // namespace app
