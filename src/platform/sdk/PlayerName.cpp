/*
 * Checks a display name by decoding it one code point at a time and testing each against the
 * permitted set. Check stops at the first fault in reading order and looks at the length last;
 * Problem turns that fault into an English sentence.
 */
#include "platform/sdk/PlayerName.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sdk {

namespace {

// The next code point of valid, shortest-form UTF-8; nothing when the bytes are not.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80         ? 1
                         : (lead >> 5) == 6  ? 2
                         : (lead >> 4) == 14 ? 3
                         : (lead >> 3) == 30 ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x7f >> 2 = 0x1f, leaving 3,
    // and the next byte makes (3 << 6) | 0x29 = 0xe9.
    char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(at + i) & 0x3f);
    }
    // Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is
    // refused.
    constexpr std::array<char32_t, 5> kShortest = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return std::nullopt;
    at += length;
    return cp;
}

bool Allowed(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_' || c == '.';
    }
    // Latin-1 punctuation and controls, general punctuation (zero-width and direction marks
    // among them), private use, specials and byte-order marks stay out.
    if (c < 0xc0 || c == 0xd7 || c == 0xf7) return false;
    if (c >= 0x2000 && c <= 0x206f) return false;
    if (c >= 0xe000 && c <= 0xf8ff) return false;
    if (c >= 0xfe00 && c <= 0xfe0f) return false;
    if (c == 0xfeff || (c >= 0xfff0 && c <= 0xffff)) return false;
    if (c >= 0xf0000) return false;
    return true;
}

}  // namespace

PlayerName::Fault PlayerName::Check(std::string_view name) {
    std::size_t length = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto c = NextCodePoint(name, at);
        if (!c) return Fault::NotText;
        if (!Allowed(*c)) return Fault::Characters;
        // Catches a space at the start or after another space; a trailing one is caught after the
        // loop through previous.
        if (*c == ' ' && (length == 0 || previous == ' ')) return Fault::Spaces;
        previous = *c;
        ++length;
    }
    if (previous == ' ') return Fault::Spaces;
    // Counts code points, not bytes: "Zoé" is four bytes but three characters, and passes. An
    // empty name skips the loop and is refused here.
    if (length < kMinLength || length > kMaxLength) return Fault::Length;
    return Fault::None;
}

std::string PlayerName::Problem(std::string_view name) {
    switch (Check(name)) {
        case Fault::None:
            return {};
        case Fault::NotText:
            return "a name is UTF-8 text";
        case Fault::Characters:
            return "a name has letters, digits, spaces and - _ . only";
        case Fault::Spaces:
            return "a name has no leading, trailing or double spaces";
        case Fault::Length:
            break;
    }
    // The limits are written out in this sentence, so it must change together with kMinLength and
    // kMaxLength.
    return "a name has 3 to 20 characters";
}

}  // namespace sdk
