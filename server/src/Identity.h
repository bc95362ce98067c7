#pragma once

#include <string>
#include <string_view>

namespace scores {

// The anonymous identity a game makes on first use, and the display name its player picks.
class Identity {
public:
    static constexpr std::size_t kIdDigits = 32;      // 128 random bits, lower-case hex
    static constexpr std::size_t kSecretDigits = 64;  // 256 random bits, lower-case hex

    static bool IsId(std::string_view id);
    static bool IsSecret(std::string_view secret);
    // Why a display name cannot be used; empty when it can (the game checks by the same
    // rule: sdk::PlayerName).
    static std::string NameProblem(std::string_view name);
    // What the service keeps of a secret: its SHA-256, lower-case hex.
    static std::string Hash(std::string_view text);
    // Compares two hashes in time that does not depend on where they differ.
    static bool SameHash(std::string_view a, std::string_view b);
};

}  // namespace scores
