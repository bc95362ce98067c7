#pragma once

#include <string>
#include <string_view>

namespace locale {

// Capital letters for UTF-8 text in the game's languages: Latin with its accents (German ß
// becomes SS, Vietnamese tone-marked letters keep their marks), Cyrillic and Greek. Scripts
// without case (Arabic, Hebrew, Japanese, Korean, Chinese) and anything that is not valid
// UTF-8 pass through unchanged.
class TextCase {
public:
    static std::string ToUpper(std::string_view utf8);
    static char32_t UpperOf(char32_t c);
};

}  // namespace locale
