#include "app/BalanceProgress.h"

#include <fmt/format.h>

namespace app {

std::string BalanceProgress::After(std::size_t done) const {
    if (done == 0 || done > total_) return {};
    const std::string line =
        fmt::format("balance: {}/{} games ({} at once)", done, total_, threads_);
    if (terminal_) return "\r" + line + (done == total_ ? "\n" : "");
    // A line each time the count passes a tenth of the games, and one at the end.
    const auto tenth = [this](std::size_t n) { return n * 10 / total_; };
    if (done == total_ || tenth(done) != tenth(done - 1)) return line + "\n";
    return {};
}

}  // namespace app
