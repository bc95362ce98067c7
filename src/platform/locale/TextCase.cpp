#include "platform/locale/TextCase.h"

#include "platform/engine/Utf8.h"

namespace locale {

namespace {
// Upper and lower letters that alternate, upper first, over [first, last].
bool AlternatingPair(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last && ((c - first) & 1) == 1;
}

}  // namespace

char32_t TextCase::UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;                                 // micro sign
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // Latin-1: à..þ
    if (c == 0xFF) return 0x178;                                 // ÿ
    if (c == 0x131) return U'I';                                 // dotless i
    if (c == 0x17F) return U'S';                                 // long s
    if (AlternatingPair(c, 0x100, 0x12F) || AlternatingPair(c, 0x132, 0x137) ||
        AlternatingPair(c, 0x14A, 0x177))
        return c - 1;
    if ((c >= 0x139 && c <= 0x148 && (c & 1) == 0) || (c >= 0x179 && c <= 0x17E && (c & 1) == 0))
        return c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;  // ơ ư (Vietnamese)
    if (AlternatingPair(c, 0x1E00, 0x1E95) || AlternatingPair(c, 0x1EA0, 0x1EFF))
        return c - 1;  // Vietnamese tones
    // Greek
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (AlternatingPair(c, 0x460, 0x481) || AlternatingPair(c, 0x48A, 0x4BF) ||
        AlternatingPair(c, 0x4D0, 0x52F))
        return c - 1;
    if (c >= 0x4C2 && c <= 0x4CE && (c & 1) == 0) return c - 1;
    // Fullwidth Latin, as Japanese and Chinese texts may write it
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

std::string TextCase::ToUpper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        const std::size_t at = i;
        if (!engine::Utf8::DecodeOne(s, i, c)) {
            out += s[at];
            i = at + 1;
            continue;
        }
        if (c == 0xDF) {  // ß has no one-letter capital in ordinary writing
            out += "SS";
            continue;
        }
        engine::Utf8::Append(UpperOf(c), out);
    }
    return out;
}

}  // namespace locale
