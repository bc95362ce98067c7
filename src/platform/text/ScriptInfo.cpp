/*
 * Answers questions about characters from their Unicode script, which HarfBuzz supplies: which
 * font face they need, which script tag they carry and where a line may break. HanFaceFor looks at
 * a whole paragraph first, and its result is then passed to FaceOf for each Han character. Nothing
 * is stored between calls.
 */
#include "platform/text/ScriptInfo.h"

#include <hb.h>

namespace text {

namespace {
hb_script_t ScriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool IsCjk(hb_script_t s) {
    return s == HB_SCRIPT_HAN || s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA ||
           s == HB_SCRIPT_HANGUL || s == HB_SCRIPT_BOPOMOFO;
}

// CJK punctuation (a closing "。" or "！") belongs to the text before it.
bool IsCjkPunctuation(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}
}  // namespace

std::optional<FontFace> ScriptInfo::FaceOf(char32_t c, FontFace hanFace) {
    switch (ScriptOf(c)) {
        case HB_SCRIPT_COMMON:
        case HB_SCRIPT_INHERITED:
        case HB_SCRIPT_UNKNOWN:
            return std::nullopt;
        case HB_SCRIPT_ARABIC:
            return FontFace::Arabic;
        case HB_SCRIPT_HEBREW:
            return FontFace::Hebrew;
        case HB_SCRIPT_HAN:
            return hanFace;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            return FontFace::Japanese;
        case HB_SCRIPT_HANGUL:
            return FontFace::Korean;
        case HB_SCRIPT_BOPOMOFO:
            return FontFace::Chinese;
        // A script without a case of its own, such as Greek or Cyrillic, gets the Latin face.
        default:
            return FontFace::Latin;
    }
}

bool ScriptInfo::IsInherited(char32_t c) {
    return ScriptOf(c) == HB_SCRIPT_INHERITED;
}

FontFace ScriptInfo::HanFaceFor(std::u32string_view paragraph) {
    bool hangul = false;
    for (char32_t c : paragraph) {
        const hb_script_t s = ScriptOf(c);
        if (s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA) return FontFace::Japanese;
        // Hangul is only noted, because kana later in the paragraph still decides for Japanese.
        hangul = hangul || s == HB_SCRIPT_HANGUL;
    }
    return hangul ? FontFace::Korean : FontFace::Chinese;
}

std::array<char, 5> ScriptInfo::ScriptTag(char32_t c) {
    // The tag packs four letters into 32 bits, first letter highest: 0x41726162 unpacks to "Arab".
    // The added zero makes it a C string.
    const hb_tag_t tag = hb_script_to_iso15924_tag(ScriptOf(c));
    return {static_cast<char>((tag >> 24) & 0xFF), static_cast<char>((tag >> 16) & 0xFF),
            static_cast<char>((tag >> 8) & 0xFF), static_cast<char>(tag & 0xFF), '\0'};
}

bool ScriptInfo::BreakAfter(char32_t c, char32_t next) {
    // In a row of spaces only the last one allows a break, so the row stays with the text before
    // it.
    if (IsSpace(c)) return !IsSpace(next);
    if (IsSpace(next) || IsCjkPunctuation(next)) return false;
    const hb_script_t a = ScriptOf(c), b = ScriptOf(next);
    // A break is allowed between "a" and "漢", but not between "3" and "漢", since digits have the
    // common script. After "漢" a break before "3" is allowed.
    return IsCjk(a) || IsCjkPunctuation(c) || (IsCjk(b) && a != HB_SCRIPT_COMMON);
}

}  // namespace text
