#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// What the install-referrer service answers on a machine that has no store: values a
// setting gives, or (without them) that the game was not installed from a store.
struct ReferrerSetting {
    std::string referrer;
    std::string version;
    bool instant = false;
    std::int64_t installBeginSeconds = 0;  // seconds since 1970 (UTC); 0 = not known
    std::int64_t installBeginServerSeconds = 0;
    std::int64_t referrerClickSeconds = 0;
    std::int64_t referrerClickServerSeconds = 0;
};

// The settings of the platform services, from content/settings.json. These are build
// settings and secrets: they are read here and never written to the log.
struct SdkSettings {
    // Rewarded video
    std::string adAppKey;
    double adFillRate = 1.0;       // chance that a load finds a video
    double adLoadSeconds = 2.0;    // time a load takes
    double adVideoSeconds = 15.0;  // length of a video
    double adRewardAmount = 100;
    std::string adRewardName = "coins";
    std::uint32_t adSeed = 1;  // the fill rate draws from its own source, not the game's
    // Game services
    std::string leaderboardId;
    bool signInSucceeds = true;
    std::string playerName = "Player";
    // Analytics
    std::string analyticsFileName = "analytics.jsonl";
    double dependencyCheckSeconds = 0.05;
    // Install referrer; none means not installed from a store
    std::optional<ReferrerSetting> installReferrer;

    // A missing file gives the defaults and one error line; a member of the wrong type
    // keeps its default and gets an error line naming the member (never its value).
    static SdkSettings Load(const std::filesystem::path& file);
    static SdkSettings FromText(std::string_view json);
};

}  // namespace sdk
