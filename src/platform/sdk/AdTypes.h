#pragma once

namespace sdk {

// Ad kinds as bit flags, so one call can name several.
struct AdType {
    static constexpr int NONE = 0;
    static constexpr int INTERSTITIAL = 3;
    static constexpr int BANNER = 4;
    static constexpr int REWARDED_VIDEO = 128;
};

// How much the advertising SDK writes to the log.
enum class AdLogLevel { none, debug, verbose };

}  // namespace sdk
