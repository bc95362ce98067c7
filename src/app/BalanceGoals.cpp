/*
 * Checks the report's rows against the tuning goals and puts the results into words. Judge makes
 * one Verdict per row: goals that need a single row are settled in a first pass, which also
 * gathers the human player's level rows by chapter; JudgeLevels then compares these with each
 * other and with the chapter before. Verdicts belong to rows by index, so Summary must get the
 * same report that Judge saw.
 */
#include "app/BalanceGoals.h"

#include <map>
#include <optional>

#include <fmt/format.h>

namespace app {

namespace {

using Row = BalanceReport::Row;

struct Mark {
    BalanceGoals::Verdict& verdict;
    void operator()(const char* goal, bool met) const {
        (met ? verdict.met : verdict.missed).emplace_back(goal);
    }
};

bool Between(float value, float low, float high) {
    return low <= value && value <= high;
}

// The human-like player's level rows of one chapter, in level order.
using Chapter = std::vector<std::size_t>;

// `levels` and `before` hold indexes into `rows`, and `verdicts` must be as long as `rows`.
// `levels` must not be empty, as both its ends are read at once.
void JudgeLevels(const std::vector<Row>& rows, const Chapter& levels, const Chapter* before,
                 std::vector<BalanceGoals::Verdict>& verdicts) {
    using G = BalanceGoals;
    const Row& first = rows[levels.front()];
    const Row& last = rows[levels.back()];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Row& r = rows[levels[i]];
        const Mark judge{verdicts[levels[i]]};
        judge("time", Between(r.medianSeconds, G::kShortestLevel, G::kLongestLevel));
        if (i > 0) {
            // Compared with the previous level in the list, even if numbers are skipped: after a
            // median of 100 s this one needs at least 103.
            judge("rising", r.medianSeconds >= rows[levels[i - 1]].medianSeconds + G::kRiseSeconds);
        } else if (before) {
            const Row& start = rows[before->front()];
            // Both parts must hold: after a chapter starting at 60 s and 90 % wins, this one needs
            // at least 63 s and at most 93 %.
            judge("harder-start", r.medianSeconds >= start.medianSeconds + G::kRiseSeconds &&
                                      r.winRate() <= start.winRate() + G::kStartWinsSlack);
        }
        if (i == 0) {
            judge("wins", r.winRate() >= G::kFirstLevelWins);
            // A lone level is first and last at once and could not beat itself, so it meets the
            // goal outright. Otherwise equal shares at both ends miss the goal for both.
            judge("three-stars", levels.size() < 2 || r.threeStarShare() > last.threeStarShare());
        } else if (i + 1 == levels.size()) {
            judge("wins", Between(r.winRate(), G::kLastLevelWinsMin, G::kLastLevelWinsMax));
            judge("three-stars", r.threeStarShare() < first.threeStarShare());
        } else {
            // Between the chapter's ends: no level easier than its first or harder than its last.
            judge("wins", Between(r.winRate(), last.winRate(), first.winRate()));
            judge("three-stars",
                  Between(r.threeStarShare(), last.threeStarShare(), first.threeStarShare()));
        }
    }
}

}  // namespace

std::string BalanceGoals::Verdict::Note() const {
    auto join = [](const std::vector<std::string>& goals) {
        std::string text;
        for (const auto& goal : goals) text += (text.empty() ? "" : " ") + goal;
        return text;
    };
    if (met.empty() && missed.empty()) return {};
    if (missed.empty()) return "met: " + join(met);
    if (met.empty()) return "MISSED: " + join(missed);
    return "met: " + join(met) + "; MISSED: " + join(missed);
}

std::vector<BalanceGoals::Verdict> BalanceGoals::Judge(const BalanceReport& report) {
    const auto& rows = report.rows();
    std::vector<Verdict> verdicts(rows.size());
    std::map<int, std::map<int, std::size_t>> humanLevels;  // chapter → level → row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const Mark judge{verdicts[i]};
        const bool human = r.player == BalanceGame::Player::Human;
        if (r.player == BalanceGame::Player::Perfect && r.level) {
            // Without the check on `games` a row with no outcomes would pass as 0 == 0.
            judge("all-won", r.games > 0 && r.timelyWins == r.games);
        } else if (human && r.level) {
            // The maps sort by chapter and level, so rows may come in any order; of two rows for
            // the same level the later one is judged.
            humanLevels[r.chapter][*r.level] = i;
        } else if (human) {
            judge("median", Between(r.medianSeconds, kRecordMedianMin, kRecordMedianMax));
            judge("p90", r.p90Seconds <= kRecordP90);
            // One game without a booked result misses this goal, however short the games were.
            judge("longest", r.ended == r.games && r.longestSeconds <= kRecordLongest);
        }
    }
    std::optional<Chapter> before;
    for (const auto& [chapter, levels] : humanLevels) {
        Chapter order;
        for (const auto& entry : levels) order.push_back(entry.second);
        JudgeLevels(rows, order, before ? &*before : nullptr, verdicts);
        before = std::move(order);
    }
    return verdicts;
}

// Rows without goals have nothing missed and so do not count against the result; an empty list
// gives true.
bool BalanceGoals::AllMet(const std::vector<Verdict>& verdicts) {
    for (const auto& v : verdicts) {
        if (!v.missed.empty()) return false;
    }
    return true;
}

std::string BalanceGoals::Summary(const BalanceReport& report,
                                  const std::vector<Verdict>& verdicts) {
    std::size_t met = 0, missed = 0;
    std::string lines;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        met += verdicts[i].met.size();
        missed += verdicts[i].missed.size();
        const Row& r = report.rows()[i];
        for (const auto& goal : verdicts[i].missed) {
            lines += fmt::format("goals: {} {} ({}) missed {}\n", r.chapterName,
                                 r.level ? std::to_string(*r.level) : "record",
                                 BalanceGame::PlayerName(r.player), goal);
        }
    }
    return lines + fmt::format("goals: {} met, {} missed\n", met, missed);
}

}  // namespace app
