/*
 * Converts between UTF-8 bytes and code points. Decode repeats DecodeOne and moves on by a single
 * byte when it fails, so it reaches the end of any input; Encode passes each code point to Append.
 */
#include "platform/engine/Utf8.h"

namespace engine {

namespace {
// Bytes that follow a lead byte, or -1 for a byte that cannot start a character.
int Continuations(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}
}  // namespace

bool Utf8::DecodeOne(std::string_view s, std::size_t& at, char32_t& codepoint) {
    // Indexed by the number of following bytes; strips the length marker from the lead byte.
    static constexpr unsigned char kLeadMask[] = {0x7F, 0x1F, 0x0F, 0x07};
    const auto lead = static_cast<unsigned char>(s[at]);
    const int extra = Continuations(lead);
    // `at` must already be inside the text; this makes sure the last following byte is too.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size()) return false;
    char32_t cp = lead & kLeadMask[extra];
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[at + static_cast<std::size_t>(k)]);
        if ((next >> 6) != 0x2) return false;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Four bytes can hold values up to 0x1FFFFF, so the upper limit needs its own test.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    codepoint = cp;
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Picks the shortest form by size: U+00E9 needs two bytes, C3 A9.
void Utf8::Append(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        if (!DecodeOne(s, i, cp)) {
            cp = U'\uFFFD';
            // Skipping only one byte lets a valid character right after the bad one be found; a
            // lone E2 82 gives two U+FFFD.
            ++i;
        }
        out.push_back(cp);
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) Append(c, out);
    return out;
}

}  // namespace engine
