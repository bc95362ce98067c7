#pragma once

#include <optional>
#include <string>

#include "platform/prefs/PreferencesStore.h"

namespace sdk {

// The player's anonymous identity on the shared leaderboard, kept in the profile: a random
// identifier (128 bits) and secret (256 bits) in lower-case hex, and a display name. The
// secret goes only into the requests that need it; it is never logged or shown.
struct ScoreIdentity {
    static constexpr const char* kIdKey = "Scores.PlayerId";
    static constexpr const char* kSecretKey = "Scores.PlayerSecret";
    static constexpr const char* kNameKey = "Scores.PlayerName";
    // Set while a new name has not reached the service yet, so it is sent after a restart.
    static constexpr const char* kNameWaitsKey = "Scores.NameWaits";

    std::string id;
    std::string secret;
    std::string name;

    // The stored identity, or a new one made from the system's random source and stored in
    // one transaction. None, with an error line, when the random source fails or what is
    // stored is not an identity (it is left as it is).
    static std::optional<ScoreIdentity> Ensure(prefs::PreferencesStore& store);
    // Stores a new display name, to be sent, in one transaction; false (nothing stored)
    // when the name breaks the rule.
    static bool Rename(prefs::PreferencesStore& store, const std::string& name);
    static bool NameWaits(const prefs::PreferencesStore& store);
    // The service has answered for the stored name.
    static void NameSent(prefs::PreferencesStore& store);
    // The name a new identity starts with: "Player" and the first digits of its identifier.
    static std::string DefaultName(const std::string& id);
};

}  // namespace sdk
