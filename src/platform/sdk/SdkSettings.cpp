/*
 * Turns the text of a JSON settings file into an SdkSettings, starting from the defaults declared
 * in the struct. Load reads the whole file and passes its text to FromText, which takes out four
 * sections and fills the members through Read. An unusable text leaves every default in place, a
 * member of the wrong type only its own. The numbers are brought into range last, once the
 * sections have been read.
 */
#include "platform/sdk/SdkSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"

namespace sdk {

namespace {
using nlohmann::json;

// Reads one member into `out` when present; a wrong type is named in the log, the value never.
template <class T>
void Read(const json& section, const char* sectionName, const char* member, T& out) {
    // A missing member keeps its default without a log line. The object test covers a section that
    // is present but is, say, a number.
    if (!section.is_object() || !section.contains(member)) return;
    try {
        out = section.at(member).get<T>();
    } catch (const json::exception&) {
        engine::Log::Error(std::string("Settings: ") + sectionName + "." + member +
                           " has the wrong type; the default is kept");
    }
}

// The result refers into `root` or to the static empty object, so `root` must outlive it.
const json& Section(const json& root, const char* name) {
    static const json empty = json::object();
    return root.is_object() && root.contains(name) ? root.at(name) : empty;
}
}  // namespace

SdkSettings SdkSettings::FromText(std::string_view text) {
    SdkSettings s;
    // With exceptions off, malformed text parses to a discarded value; a text refused by the
    // nesting check becomes null. Both fail the test below.
    json root =
        engine::JsonNesting::Deeper(text) ? json(nullptr) : json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Settings: the settings file is not a JSON object; defaults are used");
        return s;
    }
    const json& ads = Section(root, "ads");
    Read(ads, "ads", "appKey", s.adAppKey);
    Read(ads, "ads", "fillRate", s.adFillRate);
    Read(ads, "ads", "loadSeconds", s.adLoadSeconds);
    Read(ads, "ads", "videoSeconds", s.adVideoSeconds);
    Read(ads, "ads", "rewardAmount", s.adRewardAmount);
    Read(ads, "ads", "rewardName", s.adRewardName);
    Read(ads, "ads", "seed", s.adSeed);
    const json& games = Section(root, "gameServices");
    Read(games, "gameServices", "leaderboardId", s.leaderboardId);
    Read(games, "gameServices", "signInSucceeds", s.signInSucceeds);
    Read(games, "gameServices", "playerName", s.playerName);
    const json& analytics = Section(root, "analytics");
    Read(analytics, "analytics", "fileName", s.analyticsFileName);
    Read(analytics, "analytics", "dependencyCheckSeconds", s.dependencyCheckSeconds);
    const json& referrer = Section(root, "installReferrer");
    // Only a non-empty object counts as an install from a store; otherwise the optional stays
    // unset.
    if (referrer.is_object() && !referrer.empty()) {
        ReferrerSetting r;
        Read(referrer, "installReferrer", "referrer", r.referrer);
        Read(referrer, "installReferrer", "version", r.version);
        Read(referrer, "installReferrer", "instant", r.instant);
        Read(referrer, "installReferrer", "installBeginSeconds", r.installBeginSeconds);
        Read(referrer, "installReferrer", "installBeginServerSeconds", r.installBeginServerSeconds);
        Read(referrer, "installReferrer", "referrerClickSeconds", r.referrerClickSeconds);
        Read(referrer, "installReferrer", "referrerClickServerSeconds",
             r.referrerClickServerSeconds);
        s.installReferrer = r;
    }
    // Out-of-range numbers would break the services' timing; clamp them to sense.
    s.adFillRate = s.adFillRate >= 0 ? std::min(s.adFillRate, 1.0) : 0.0;
    s.adLoadSeconds = s.adLoadSeconds >= 0 ? s.adLoadSeconds : 0.0;
    // Zero is replaced here too, unlike the load time above: 0 or -3 gives 1 second.
    s.adVideoSeconds = s.adVideoSeconds > 0 ? s.adVideoSeconds : 1.0;
    s.dependencyCheckSeconds =
        s.dependencyCheckSeconds >= 0 ? std::min(s.dependencyCheckSeconds, 10.0) : 0.0;
    return s;
}

SdkSettings SdkSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Settings: cannot open " + file.string() + "; defaults are used");
        return {};
    }
    std::ostringstream text;
    // An empty file puts no characters here, and FromText then reports that it is not a JSON
    // object.
    text << in.rdbuf();
    return FromText(text.str());
}

}  // namespace sdk
