/*
 * Picks the leaderboard service's address from the flag, the environment or a JSON file, and
 * accepts it only in a narrow form. Find asks the sources in order of precedence and hands the
 * first address it gets to Checked, which applies Usable and logs the outcome. An address that
 * fails there ends the search; no later source is tried.
 */
#include "platform/sdk/ScoreServiceAddress.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine/FileText.h"
#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"

namespace sdk {

namespace {
constexpr std::size_t kMaxAddressLength = 200;

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
}

std::optional<std::string> Checked(std::string address, const std::string& from) {
    // The error names only the source, not the refused text. An address that passes holds no
    // spaces or control characters, so it can go into the log line as it is.
    if (!ScoreServiceAddress::Usable(address)) {
        engine::Log::Error("Scores: the address in " + from +
                           " is no http:// or https:// address of a host; the shared "
                           "leaderboard is off");
        return std::nullopt;
    }
    engine::Log::Info("Scores: the shared leaderboard is at " + address + " (" + from + ")");
    return address;
}

std::optional<std::string> FromFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto text = engine::FileText::Read(file);
    nlohmann::json root;
    // Parsing without exceptions gives a discarded value for broken JSON, and root stays null when
    // the file is unreadable or nested too deep. None of these is an object, so the one check
    // below covers them all.
    if (text && !engine::JsonNesting::Deeper(*text))
        root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("address") || !root.at("address").is_string()) {
        engine::Log::Error("Scores: " + file.string() +
                           " holds no \"address\" text; the shared leaderboard is off");
        return std::nullopt;
    }
    return root.at("address").get<std::string>();
}
}  // namespace

std::optional<std::string> ScoreServiceAddress::Find(
    const std::optional<std::filesystem::path>& dataFolder,
    const std::optional<std::string>& flag) {
    // A flag that is given but empty still counts as set and is refused, while an empty
    // environment variable counts as not set.
    if (flag) return Checked(*flag, "--scores");
    if (const char* set = std::getenv(kVariable); set && *set)
        return Checked(set, std::string("the environment's ") + kVariable);
    if (dataFolder) {
        const auto file = *dataFolder / kFileName;
        if (auto address = FromFile(file)) return Checked(std::move(*address), file.string());
    }
    engine::Log::Info("Scores: no address is set; the shared leaderboard is off");
    return std::nullopt;
}

bool ScoreServiceAddress::Usable(std::string_view address) {
    if (address.size() > kMaxAddressLength) return false;
    std::string_view rest = address;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return false;
    }
    const auto colon = rest.find(':');
    // Without a colon the host is all of the rest. From "localhost:8080" the host is "localhost"
    // and the port "8080"; a path, a user or a second colon fails the character checks.
    const std::string_view host = rest.substr(0, colon);
    if (host.empty()) return false;
    for (char c : host) {
        if (!IsHostCharacter(c)) return false;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = rest.substr(colon + 1);
    // Five digits at most keep the number within 99999, so atoi cannot overflow before the
    // comparison with 65535.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    return std::atoi(std::string(port).c_str()) <= 65535;
}

}  // namespace sdk
