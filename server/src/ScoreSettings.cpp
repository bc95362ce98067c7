/*
 * Gathers the service's settings from defaults, then an optional JSON file, then the environment,
 * each overriding the one before. One table of fields drives both sources: a row names the key and
 * the variable and holds the function that checks and stores the text, so a new setting needs a
 * member and a row. Loading stops at the first problem and returns it as a message beside the
 * settings read so far, which are then incomplete.
 */
#include "ScoreSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/ScoreServiceAddress.h"

namespace scores {

namespace {

// The whole text must be a number within the bounds, both included. For 1 to 65535, "8080" gives
// 8080, while "8080x", an empty text and "70000" give nothing.
std::optional<int> Number(const std::string& text, int min, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// One row per setting: its key in the file, its variable in the environment.
struct Field {
    const char* key;
    const char* variable;
    // Stores the text in the settings; false when it is not acceptable, which ends the loading.
    std::function<bool(ScoreSettings&, const std::string&)> apply;
};

Field NumberField(const char* key, const char* variable, int ScoreSettings::*member, int min,
                  int max) {
    // The pointer to member lets one lambda serve every integer setting. A refused text leaves the
    // member as it was.
    return {key, variable, [member, min, max](ScoreSettings& s, const std::string& text) {
                const auto n = Number(text, min, max);
                if (n) s.*member = *n;
                return n.has_value();
            }};
}

const std::vector<Field>& Fields() {
    // Built on the first call and kept, so pointers to its rows stay valid.
    static const std::vector<Field> fields = {
        {"address", "GS_SCORES_ADDRESS",
         [](ScoreSettings& s, const std::string& v) {
             s.address = v;
             return !v.empty();
         }},
        NumberField("port", "GS_SCORES_PORT", &ScoreSettings::port, 1, 65535),
        {"database", "GS_SCORES_DATABASE",
         [](ScoreSettings& s, const std::string& v) {
             s.database = v;
             return !v.empty();
         }},
        {"migrations", "GS_SCORES_MIGRATIONS",
         [](ScoreSettings& s, const std::string& v) {
             s.migrations = v;
             return !v.empty();
         }},
        NumberField("verify_workers", "GS_SCORES_WORKERS", &ScoreSettings::verifyWorkers, 1, 256),
        NumberField("http_threads", "GS_SCORES_HTTP_THREADS", &ScoreSettings::httpThreads, 1, 1024),
        NumberField("database_connections", "GS_SCORES_DB_CONNECTIONS",
                    &ScoreSettings::databaseConnections, 1, 256),
        NumberField("min_interval_ms", "GS_SCORES_MIN_INTERVAL_MS", &ScoreSettings::minIntervalMs,
                    0, 3600000),
        NumberField("verify_seconds", "GS_SCORES_VERIFY_SECONDS", &ScoreSettings::verifySeconds, 1,
                    3600),
        {"page_origin", "GS_SCORES_PAGE_ORIGIN",
         [](ScoreSettings& s, const std::string& v) {
             s.pageOrigin = v;
             return sdk::ScoreServiceAddress::Usable(v);
         }},
    };
    return fields;
}

}  // namespace

ScoreSettings::Loaded ScoreSettings::Load(const std::optional<std::filesystem::path>& file) {
    Loaded loaded;
    loaded.settings.migrations = GS_SCORES_MIGRATIONS;
    std::optional<std::filesystem::path> path = file;
    if (!path) {
        // Used only when the caller names no file. A variable set to nothing counts as unset here.
        if (const char* named = std::getenv("GS_SCORES_SETTINGS"); named && *named) path = named;
    }
    if (path) {
        std::ifstream in(*path);
        if (!in) return {loaded.settings, "settings: " + path->string() + " cannot be read"};
        const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object())
            return {loaded.settings, "settings: " + path->string() + " is no JSON object"};
        for (const auto& [key, value] : json.items()) {
            const Field* field = nullptr;
            for (const Field& f : Fields())
                if (key == f.key) field = &f;
            // An integer is turned back into text so that file and environment share one check:
            // 8080 and "8080" mean the same. Other types, such as true or 1.5, become an empty
            // text, which a number field refuses.
            const std::string text =
                value.is_string() ? value.get<std::string>()
                                  : (value.is_number_integer() ? value.dump() : std::string());
            // An unknown key is an error, so a misspelt one does not quietly leave a default in
            // force.
            if (!field) return {loaded.settings, "settings: unknown key \"" + key + "\""};
            if (!field->apply(loaded.settings, text))
                return {loaded.settings, "settings: a bad value for \"" + key + "\""};
        }
    }
    // After the file, so a variable wins over its key. One that is set but empty is not skipped:
    // an empty GS_SCORES_PORT is a bad value.
    for (const Field& f : Fields()) {
        const char* value = std::getenv(f.variable);
        if (!value) continue;
        if (!f.apply(loaded.settings, value))
            return {loaded.settings, std::string("settings: a bad value in ") + f.variable};
    }
    // Checked last, because either source may have supplied it.
    if (loaded.settings.database.empty())
        loaded.error = "settings: no database (GS_SCORES_DATABASE or \"database\" in the file)";
    return loaded;
}

}  // namespace scores
