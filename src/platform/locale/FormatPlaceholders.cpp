/*
 * Collects the argument numbers in a text and stops at the first bad brace, describing it in
 * `problem`; numbers found before it stay in the result.
 */
#include "platform/locale/FormatPlaceholders.h"

namespace locale {

FormatPlaceholders FormatPlaceholders::Scan(std::string_view text) {
    FormatPlaceholders found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            found.problem = "a '}' without its '{'";
            return found;
        }
        if (c != '{') continue;
        // Skips the second brace as well, so "{{0}}" uses no argument.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        const std::string_view inside =
            text.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
        // One or two digits are accepted, so std::stoi cannot overflow; "{}" and "{0:x}" are
        // rejected.
        if (close == std::string_view::npos || inside.empty() || inside.size() > 2 ||
            inside.find_first_not_of("0123456789") != std::string_view::npos) {
            const auto shown = text.substr(i, close == std::string_view::npos ? 1 : close - i + 1);
            found.problem.reserve(shown.size() + 32);
            found.problem.append(1, '"').append(shown).append("\" is not an argument like {0}");
            return found;
        }
        found.indices.insert(std::stoi(std::string(inside)));
        // Jumps to the closing brace so it is not taken for a stray one.
        i = close;
    }
    return found;
}

}  // namespace locale
