#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// Where the shared leaderboard's service is. It is off until an address is set: the run's
// --scores flag, else the environment variable, else "address" in the data folder's
// scores.json. No address is built in.
class ScoreServiceAddress {
public:
    static constexpr const char* kVariable = "GASSY_SCORES_ADDRESS";
    static constexpr const char* kFileName = "scores.json";

    // The address set for this run, with one log line saying where it came from or that the
    // shared leaderboard is off; none when it is off or what is set cannot be used.
    static std::optional<std::string> Find(const std::optional<std::filesystem::path>& dataFolder,
                                           const std::optional<std::string>& flag = {});
    // "http://" or "https://", a host of letters, digits, '.', '-' (or an IPv4 address) and an
    // optional port; no path, user or anything else.
    static bool Usable(std::string_view address);
};

}  // namespace sdk
