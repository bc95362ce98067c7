#pragma once

#include "app/BalanceReport.h"
#include "platform/render/DrawList.h"

namespace app {

// The balance tool's picture: win rate and median game time per level, both players, with
// the goals drawn in (80 % wins; 45 s to 3 min per level, 2 to 6 min for the record game).
class BalanceChart {
public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 900;

    static render::DrawList Draw(const BalanceReport& report);
};

}  // namespace app
