/*
 * Measures bracket depth in a single pass that keeps only a counter and an in-string flag,
 * stopping at the first bracket beyond the limit.
 */
#include "platform/engine/JsonNesting.h"

namespace engine {

bool JsonNesting::Deeper(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With a limit of 2, "[[[" returns true at the third bracket.
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth to a huge value.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace engine
