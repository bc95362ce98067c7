#pragma once

#include <functional>
#include <vector>

namespace testsupport {

// A child process that does some work step by step and is killed with SIGKILL part-way,
// as a player's device may kill the game at any moment. The child reports each finished
// step with `report(step)`; the parent kills it after `reportsBeforeKill` reports (the kill
// lands somewhere inside a later step) and hands back every step reported before the kill.
// Work that ends before then waits for the kill with fewer reports.
struct KilledChild {
    std::vector<int> reported;  // in the order reported: each of these steps had finished
    bool killed = false;        // false: the child stopped by itself (see exitCode)
    int exitCode = 0;

    using Report = std::function<void(int step)>;
    // The child ends by the kill: nothing of the parent's test framework or exit handlers
    // runs in it.
    static KilledChild Run(const std::function<void(const Report&)>& work, int reportsBeforeKill);
};

}  // namespace testsupport
