#pragma once

#include <string>

#include "platform/text/FontFace.h"

namespace text {

// A stretch of text drawn with one font in one direction. Its text stays in logical
// order; a right-to-left run is shaped right to left.
struct TextRun {
    std::string utf8;
    FontFace face = FontFace::Latin;
    bool rightToLeft = false;
    char script[5] = "Latn";  // ISO 15924 tag of its main script, for shaping

    friend bool operator==(const TextRun& a, const TextRun& b) {
        return a.utf8 == b.utf8 && a.face == b.face && a.rightToLeft == b.rightToLeft;
    }
};

}  // namespace text
