#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// How deeply a JSON text nests its arrays and objects, found by one flat scan of the text.
// The JSON library parses without recursion but prints, copies and compares values
// recursively, so a hand-made file nested thousands of levels deep would overflow the stack
// long after it was read. Every reader of outside JSON checks the depth first.
class JsonNesting {
public:
    // Far deeper than any file the game writes or ships (about 15), far shallower than
    // what overflows a stack under AddressSanitizer (about 20,000).
    static constexpr std::size_t kMaxDepth = 100;

    // True when some array or object of `text` lies more than `limit` levels deep. Brackets
    // inside strings do not count; text that is not JSON is left to the parser to reject.
    static bool Deeper(std::string_view text, std::size_t limit = kMaxDepth);
};

}  // namespace engine
