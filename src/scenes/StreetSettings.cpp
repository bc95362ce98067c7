#include "scenes/StreetSettings.h"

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
    return std::filesystem::path(GS_CONTENT_DIR) / "settings.json";
}

std::string ReadStorePage() {
    std::ifstream in(SettingsFile(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const nlohmann::json root = engine::JsonNesting::Deeper(text)
                                    ? nlohmann::json(nullptr)
                                    : nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* page = nullptr;
    if (root.is_object() && root.contains("links") && root["links"].is_object() &&
        root["links"].contains("storePage")) {
        page = &root["links"]["storePage"];
    }
    if (!page || !page->is_string()) {
        engine::Log::Error(
            "Settings: links.storePage is missing or not a text; the rate button opens nothing");
        return {};
    }
    return page->get<std::string>();
}

}  // namespace

const std::string& StreetSettings::LeaderboardId() {
    static const std::string id = sdk::SdkSettings::Load(SettingsFile()).leaderboardId;
    return id;
}

const std::string& StreetSettings::StorePageUrl() {
    static const std::string url = ReadStorePage();
    return url;
}

}  // namespace scenes
