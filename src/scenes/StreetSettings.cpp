/*
 * Reads the screens' settings from settings.json in the content folder. The two page addresses go
 * through ReadLink, and the leaderboard id comes from the SDK's own settings loader on the same
 * file. Each getter keeps its value in a function-local static, so the file is read at the first
 * call for that setting and later edits are not seen during the run.
 */
#include "scenes/StreetSettings.h"
#include "platform/engine/ContentFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkSettings.h"

namespace scenes {

namespace {

std::filesystem::path SettingsFile() {
    return engine::ContentFolder::Get() / "settings.json";
}

// links.<name> of the settings; empty, with one error line, when it is not a text.
std::string ReadLink(const std::string& name, const char* consequence) {
    // A file that cannot be opened gives an empty text, which does not parse; that ends in the
    // same error line as a missing link.
    std::ifstream in(SettingsFile(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Parsing is told not to throw: bad JSON gives a discarded value, and text that Deeper rejects
    // becomes null. Neither is an object, so both fail the is_object test below.
    const nlohmann::json root = engine::JsonNesting::Deeper(text)
                                    ? nlohmann::json(nullptr)
                                    : nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* link = nullptr;
    if (root.is_object() && root.contains("links") && root["links"].is_object() &&
        root["links"].contains(name)) {
        link = &root["links"][name];
    }
    if (!link || !link->is_string()) {
        engine::Log::Error("Settings: links." + name + " is missing or not a text; " + consequence);
        return {};
    }
    return link->get<std::string>();
}

}  // namespace

const std::string& StreetSettings::LeaderboardId() {
    static const std::string id = sdk::SdkSettings::Load(SettingsFile()).leaderboardId;
    return id;
}

// The static is set even when ReadLink fails, so the empty address is kept and the error is logged
// once, not at every call.
const std::string& StreetSettings::StorePageUrl() {
    static const std::string url = ReadLink("storePage", "the rate buttons open nothing");
    return url;
}

const std::string& StreetSettings::PrivacyPolicyUrl() {
    static const std::string url =
        ReadLink("privacyPolicy", "the privacy-policy button opens nothing");
    return url;
}

}  // namespace scenes
