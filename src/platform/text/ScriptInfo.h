#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/text/FontFace.h"

namespace text {

// What the Unicode script of a character means for the choice of font.
class ScriptInfo {
public:
    // The face a character asks for, or nothing for characters shared by all scripts
    // (spaces, digits, punctuation, combining marks), which follow their neighbours.
    // Han takes `hanFace`, which the paragraph decides.
    static std::optional<FontFace> FaceOf(char32_t c, FontFace hanFace);
    // Combining marks stay with the character before them.
    static bool IsInherited(char32_t c);
    // Japanese when the text holds kana, Korean when it holds Hangul, else Chinese.
    static FontFace HanFaceFor(std::u32string_view paragraph);
    // ISO 15924 tag of the character's script ("Arab", "Latn", ...).
    static std::array<char, 5> ScriptTag(char32_t c);
    // Where a line may break after `c` when `next` follows: after spaces, and around
    // CJK characters, which are written without spaces.
    static bool BreakAfter(char32_t c, char32_t next);
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }
};

}  // namespace text
