#pragma once

#include <string>
#include <string_view>

namespace text {

// UTF-8 to code points and back. A malformed byte becomes U+FFFD, so bad text still shows.
class Utf8 {
public:
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view codepoints);
};

}  // namespace text
