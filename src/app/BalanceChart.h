#pragma once

#include "app/BalanceReport.h"
#include "platform/render/DrawList.h"

namespace app {

// The balance tool's picture: win rate and median game time per level, both players, with
// the human-like player's goals drawn in (95 % wins on a chapter's first level, 65 to 80 % on
// its last; 45 s to 3 min per level, 2 to 6 min for the record game).
class BalanceChart {
public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 900;

    static render::DrawList Draw(const BalanceReport& report);
};

}  // namespace app
