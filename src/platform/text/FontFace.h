#pragma once

namespace text {

// The fonts the game writes with, one per group of scripts. Latin covers Latin with
// Vietnamese, Cyrillic and Greek; the three CJK faces draw Han in the regional forms.
enum class FontFace { Latin, Arabic, Hebrew, Japanese, Korean, Chinese };
inline constexpr int kFontFaceCount = 6;

}  // namespace text
