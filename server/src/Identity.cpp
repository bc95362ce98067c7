/*
 * Checks the written form of player ids, secrets and names, and turns text into a SHA-256 digest
 * in hex that SameHash can compare; no state is kept between calls.
 */
#include "Identity.h"

#include <array>
#include <cstdint>
#include <optional>

#include <openssl/evp.h>

#include "platform/sdk/PlayerName.h"

namespace scores {

namespace {

// Needs the exact length and lowercase digits; "AB" fails where "ab" passes.
bool IsHex(std::string_view text, std::size_t digits) {
    return text.size() == digits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool Identity::IsId(std::string_view id) {
    return IsHex(id, kIdDigits);
}
bool Identity::IsSecret(std::string_view secret) {
    return IsHex(secret, kSecretDigits);
}

std::string Identity::NameProblem(std::string_view name) {
    return sdk::PlayerName::Problem(name);
}

std::string Identity::Hash(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // Sets size to the 32 bytes of SHA-256, less than the buffer holds, so the loop below writes
    // 64 digits: byte 0xaf becomes "af".
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

bool Identity::SameHash(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Gathers the differences of all characters without stopping early, so the time taken does not
    // tell where two hashes of equal length first differ.
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace scores
