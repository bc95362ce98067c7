#pragma once

#include <string>
#include <vector>

#include "app/BalanceReport.h"

namespace app {

// The goals the levels and record games are tuned to, and which of them each row of the
// balance report meets. The human-like player's figures stand for a casual player's: within
// a chapter its wins fall and its games grow longer level by level, and each chapter starts
// a little harder than the one before started. The perfect player shows that every level can
// be won.
class BalanceGoals {
public:
    static constexpr float kFirstLevelWins = 0.95f;
    static constexpr float kLastLevelWinsMin = 0.65f, kLastLevelWinsMax = 0.80f;
    static constexpr float kShortestLevel = 45, kLongestLevel = 180;
    // Each level's median at least this much longer than the level's before it, and each
    // chapter's first level's than the first level of the chapter before.
    static constexpr float kRiseSeconds = 3;
    // A chapter's first level may win this much more often than the one before and still count
    // as no easier (seed noise among wins of 95 % and more).
    static constexpr float kStartWinsSlack = 0.03f;
    static constexpr float kRecordMedianMin = 2 * 60, kRecordMedianMax = 6 * 60;
    static constexpr float kRecordP90 = 9 * 60, kRecordLongest = 15 * 60;

    struct Verdict {
        std::vector<std::string> met, missed;
        // "met: time rising; missed: wins", empty for a row without goals.
        std::string Note() const;
    };

    // One verdict per row of `report`, in its order.
    static std::vector<Verdict> Judge(const BalanceReport& report);
    // The count of goals met and a line for every goal missed, naming its level.
    static std::string Summary(const BalanceReport& report, const std::vector<Verdict>& verdicts);
    static bool AllMet(const std::vector<Verdict>& verdicts);
};

}  // namespace app
