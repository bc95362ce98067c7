#pragma once

#include <cstddef>
#include <string>

namespace app {

// The balance tool's progress line. On a terminal one line is rewritten in place after every
// game; into a file or a pipe a whole line, ending with a newline, is written at every tenth
// of the games, so a log reads line by line.
class BalanceProgress {
public:
    BalanceProgress(std::size_t total, int threads, bool terminal)
        : total_(total), threads_(threads), terminal_(terminal) {}

    // What to write after the `done`-th game finished; empty when nothing.
    std::string After(std::size_t done) const;

private:
    std::size_t total_;
    int threads_;
    bool terminal_;
};

}  // namespace app
