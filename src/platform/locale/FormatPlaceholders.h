#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace locale {

// The argument numbers a text uses ({0}, {1}...; "{{" and "}}" are literal braces).
struct FormatPlaceholders {
    std::set<int> indices;
    std::string problem;  // empty when the text is a well-formed format

    static FormatPlaceholders Scan(std::string_view text);
};

}  // namespace locale
