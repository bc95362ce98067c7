#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace replay {

// The replay file: text lines, described in src/replay/FORMAT.md. The reader takes only
// what this build writes and refuses anything else with one line that says what and where.
class ReplayText {
public:
    // Bigger files, longer games and more events than these are refused unread.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr long long kMaxFrames = 60LL * 60 * 30;  // half an hour at 60 frames
    static constexpr std::size_t kMaxEvents = 200000;
    static constexpr int kMaxTicks = Replay::kTicksPerSecond / 3;  // the frame cap, 1/3 s
    static constexpr int kMaxPixels = 16384;
    static constexpr int kMaxPointer = 4096;

    struct ReadResult {
        std::optional<Replay> replay;
        std::string error;  // one line; empty when the replay was read
    };

    static std::string Write(const Replay& replay);
    static ReadResult Read(std::string_view text);
};

}  // namespace replay
