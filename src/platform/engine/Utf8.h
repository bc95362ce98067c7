#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points and back.
class Utf8 {
public:
    // A malformed byte becomes U+FFFD, so bad text still shows.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view codepoints);

    // Decodes the one character at `at` and moves past it; false (and `at` unchanged) for a
    // malformed sequence, a surrogate or a value beyond U+10FFFF.
    static bool DecodeOne(std::string_view utf8, std::size_t& at, char32_t& codepoint);
    static void Append(char32_t codepoint, std::string& out);
};

}  // namespace engine
