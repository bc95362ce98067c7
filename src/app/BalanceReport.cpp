/*
 * Condenses the outcomes of many games into rows and prints them as text. Summarise turns the
 * outcomes of one level and player into a Row, with Percentile for the times; Add keeps the rows
 * in the order given, and Table and Csv write them in that order, matching notes by index.
 * CoverTable instead groups the rows again by chapter.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace app {

namespace {

std::string LevelName(const std::optional<int>& level) {
    return level ? std::to_string(*level) : "record";
}

std::string Minutes(float seconds) {
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and prints as 1:00, not
    // 0:60.
    const int whole = static_cast<int>(std::lround(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// `values` is a copy, so sorting leaves the caller's list alone. `share` must lie within 0 to 1,
// or the index leaves the list.
float BalanceReport::Percentile(std::vector<float> values, float share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and a share of 0.9 this is 2.7, so the result lies 0.7 of the way from 30
    // to 40, at 37.
    const float at = share * static_cast<float>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At a share of 1 `below` is already the last index; the min keeps `above` inside the list.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const float t = at - static_cast<float>(below);
    return values[below] + (values[above] - values[below]) * t;
}

BalanceReport::Row BalanceReport::Summarise(const BalanceGame& game, std::string chapterName,
                                            const std::vector<BalanceGame::Outcome>& outcomes) {
    Row row;
    row.chapter = game.chapter;
    row.chapterName = std::move(chapterName);
    row.level = game.level;
    row.player = game.player;
    row.games = static_cast<int>(outcomes.size());
    std::vector<float> seconds;
    // Games without a result count as well: they lower the win rate, and their seconds enter the
    // median, p90 and longest time.
    for (const auto& o : outcomes) {
        row.ended += o.ended ? 1 : 0;
        row.wins += o.won ? 1 : 0;
        row.caught += o.caught ? 1 : 0;
        row.threeStars += o.won && o.stars == 3 ? 1 : 0;
        row.timelyWins += o.won && o.seconds <= kTimelyWinSeconds ? 1 : 0;
        row.longestSeconds = std::max(row.longestSeconds, o.seconds);
        seconds.push_back(o.seconds);
        // This and the next four fields hold sums until the loop below divides them by the number
        // of games.
        row.stars += static_cast<float>(o.stars);
        row.coins += static_cast<float>(o.coins);
        row.experience += static_cast<float>(o.experience);
        row.cover += o.cover;
        row.held += o.held;
    }
    if (row.games > 0) {
        const auto n = static_cast<float>(row.games);
        for (float* mean : {&row.stars, &row.coins, &row.experience, &row.cover, &row.held}) {
            *mean /= n;
        }
    }
    row.medianSeconds = Percentile(seconds, 0.5f);
    row.p90Seconds = Percentile(seconds, 0.9f);
    return row;
}

std::string BalanceReport::Table(const std::vector<std::string>& notes) const {
    std::string text;
    std::string chapter;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        // A heading is written when the name differs from the row before, so a chapter's rows must
        // be added together or its heading repeats.
        if (r.chapterName != chapter) {
            chapter = r.chapterName;
            text += fmt::format(
                "\n{} (chapter {})\n{:<7} {:<8} {:>5} {:>6} {:>6} {:>6} {:>6} {:>7} {:>5} {:>6} "
                "{:>6} {:>6} {:>5} {:>6}\n",
                chapter, r.chapter, "level", "player", "games", "win%", "3star%", "median", "p90",
                "longest", "stars", "coins", "exp", "cover%", "held%", "caught");
        }
        // The column widths must stay equal to those of the heading above. Shares are multiplied
        // by 100 to show as percent.
        text += fmt::format(
            "{:<7} {:<8} {:>5} {:>6.0f} {:>6.0f} {:>6} {:>6} {:>7} {:>5.2f} {:>6.0f} {:>6.0f} "
            "{:>6.1f} {:>5.1f} {:>6}{}{}\n",
            LevelName(r.level), BalanceGame::PlayerName(r.player), r.games, 100 * r.winRate(),
            100 * r.threeStarShare(), Minutes(r.medianSeconds), Minutes(r.p90Seconds),
            Minutes(r.longestSeconds), r.stars, r.coins, r.experience, 100 * r.cover, 100 * r.held,
            r.caught, r.ended < r.games ? fmt::format("  ({} not ended)", r.games - r.ended) : "",
            i < notes.size() && !notes[i].empty() ? "  " + notes[i] : "");
    }
    return text;
}

std::string BalanceReport::Csv(const std::vector<std::string>& notes) const {
    std::string text =
        "chapter,chapter_name,level,player,games,ended,wins,caught,win_rate,median_seconds,"
        "p90_seconds,stars,coins,experience,cover_share,held_share,three_star_share,"
        "longest_seconds,goals\n";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        // The arguments must keep the order of the column names above. Unlike in Table, shares
        // stay between 0 and 1 and times in plain seconds.
        text += fmt::format(
            "{},\"{}\",{},{},{},{},{},{},{:.3f},{:.1f},{:.1f},{:.2f},{:.1f},{:.1f},"
            "{:.3f},{:.3f},{:.3f},{:.1f},\"{}\"\n",
            r.chapter, r.chapterName, LevelName(r.level), BalanceGame::PlayerName(r.player),
            r.games, r.ended, r.wins, r.caught, r.winRate(), r.medianSeconds, r.p90Seconds, r.stars,
            r.coins, r.experience, r.cover, r.held, r.threeStarShare(), r.longestSeconds,
            i < notes.size() ? notes[i] : "");
    }
    return text;
}

std::string BalanceReport::CoverTable() const {
    struct Share {
        std::string name;
        float cover[BalanceGame::kPlayers] = {};
        float held[BalanceGame::kPlayers] = {};
        int rows[BalanceGame::kPlayers] = {};
    };
    std::map<int, Share> byChapter;
    for (const Row& r : rows_) {
        Share& s = byChapter[r.chapter];
        s.name = r.chapterName;
        const int p = static_cast<int>(r.player);
        // Each row weighs the same, however many games it stands for: rows with 0.4 and 0.6 give
        // 50 %, even from 10 and 30 games.
        s.cover[p] += r.cover;
        s.held[p] += r.held;
        s.rows[p] += 1;
    }
    std::string text = fmt::format(
        "\nCover share per location (mean over its games)\n"
        "{:<12} {:>14} {:>14} {:>12} {:>12} {:>12}\n",
        "location", "cover perfect", "cover human", "held perfect", "held human", "held screen");
    for (const auto& entry : byChapter) {
        const auto& s = entry.second;
        // A player without rows in the chapter shows 0 instead of dividing by zero. The index
        // passed as `p` is the value of BalanceGame::Player.
        auto mean = [&](const float* v, int p) { return s.rows[p] ? 100 * v[p] / s.rows[p] : 0; };
        text += fmt::format("{:<12} {:>13.1f}% {:>13.1f}% {:>11.1f}% {:>11.1f}% {:>11.1f}%\n",
                            s.name, mean(s.cover, 0), mean(s.cover, 1), mean(s.held, 0),
                            mean(s.held, 1), mean(s.held, 2));
    }
    return text;
}

}  // namespace app
