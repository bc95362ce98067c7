/*
 * Loads or creates the random id, secret and display name that stand for a player on the shared
 * leaderboard, and remembers a rename the service has yet to answer. Ensure reads and checks the
 * profile, and makes new values only when neither id nor secret is stored. Rename writes a name
 * together with a waiting flag, which NameWaits reads and NameSent clears. The state lives in the
 * store passed in.
 */
#include "platform/sdk/ScoreIdentity.h"

#include <sys/random.h>

#include <array>

#include "platform/engine/Log.h"
#include "platform/prefs/StoreTransaction.h"
#include "platform/sdk/PlayerName.h"

namespace sdk {

namespace {
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kSecretBytes = 32;

// A byte takes two digits, so an id of 16 bytes must have 32 characters. Upper-case digits fail,
// as RandomHex writes lower case.
bool IsHex(const std::string& text, std::size_t bytes) {
    return text.size() == 2 * bytes &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Random bytes from the operating system (getrandom on Linux, the browser's crypto on the
// web), in hex; none when the source fails.
std::optional<std::string> RandomHex(std::size_t bytes) {
    std::array<unsigned char, 64> buffer{};
    if (bytes > buffer.size() || getentropy(buffer.data(), bytes) != 0) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < bytes; ++i) {
        // The high half comes first: the byte 0xA3 gives "a3".
        hex += kHex[buffer[i] >> 4];
        hex += kHex[buffer[i] & 15];
    }
    return hex;
}
}  // namespace

std::string ScoreIdentity::DefaultName(const std::string& id) {
    return "Player " + id.substr(0, 4);
}

std::optional<ScoreIdentity> ScoreIdentity::Ensure(prefs::PreferencesStore& store) {
    // One key is enough to count as stored: a lone id reads the secret as empty, fails the length
    // check and is reported, not overwritten.
    if (store.HasKey(kIdKey) || store.HasKey(kSecretKey)) {
        ScoreIdentity stored{store.GetString(kIdKey, ""), store.GetString(kSecretKey, ""),
                             store.GetString(kNameKey, "")};
        if (!IsHex(stored.id, kIdBytes) || !IsHex(stored.secret, kSecretBytes)) {
            engine::Log::Error(
                "Scores: the profile's leaderboard identity cannot be read; it is kept as it is "
                "and the shared leaderboard is off");
            return std::nullopt;
        }
        // The replacement name is only in the returned value; the store keeps what it had.
        if (!PlayerName::Problem(stored.name).empty()) stored.name = DefaultName(stored.id);
        return stored;
    }
    auto id = RandomHex(kIdBytes);
    auto secret = RandomHex(kSecretBytes);
    if (!id || !secret) {
        engine::Log::Error(
            "Scores: the system's random source failed; no leaderboard identity is made and the "
            "shared leaderboard is off");
        return std::nullopt;
    }
    ScoreIdentity made{*id, *secret, DefaultName(*id)};
    {
        const prefs::StoreTransaction together(store);
        store.SetString(kIdKey, made.id);
        store.SetString(kSecretKey, made.secret);
        store.SetString(kNameKey, made.name);
    }
    engine::Log::Info("Scores: a new leaderboard identity was made");
    return made;
}

bool ScoreIdentity::Rename(prefs::PreferencesStore& store, const std::string& name) {
    if (PlayerName::Check(name) != PlayerName::Fault::None) return false;
    const prefs::StoreTransaction together(store);
    store.SetString(kNameKey, name);
    // Stored with the name, so a restart before the service answers still finds the rename due.
    store.SetInt(kNameWaitsKey, 1);
    return true;
}

bool ScoreIdentity::NameWaits(const prefs::PreferencesStore& store) {
    return store.GetInt(kNameWaitsKey, 0) != 0;
}

void ScoreIdentity::NameSent(prefs::PreferencesStore& store) {
    store.DeleteKey(kNameWaitsKey);
}

}  // namespace sdk
