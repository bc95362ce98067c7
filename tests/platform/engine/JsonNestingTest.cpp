/*
 * Runs a table of texts through JsonNesting::Deeper, which tells whether brackets nest deeper than
 * a limit; a depth equal to the limit is not deeper.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/JsonNesting.h"

namespace {

using engine::JsonNesting;

std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonNestingTest, CountsArraysAndObjectsButNotBracketsInsideStrings) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t limit;
        bool deeper;
    };
    // Surplus closers must not push the depth below zero: in "]]]]]]][[" the last two openers
    // still reach depth 2, over the limit of 1. A count running down to -7 would miss that.
    const Case cases[] = {
        {"flat record", R"({"coins":3,"list":[1,2]})", 2, false},
        {"one level too deep", R"({"a":[{"b":[]}]})", 3, true},
        {"exactly at the limit", Nested(100), 100, false},
        {"brackets in a string", R"({"name":"[[[[[[[[[["})", 1, false},
        {"escaped quote keeps the string open", R"({"name":"\"[[[[[[[["})", 1, false},
        {"escaped backslash closes the string", R"(["\\",[[[]]]])", 3, true},
        {"unbalanced closers", "]]]]]]][[", 1, true},
        {"far too deep", Nested(70000, '{', '}'), JsonNesting::kMaxDepth, true},
        {"empty text", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonNesting::Deeper(c.text, c.limit), c.deeper);
    }
}

}  // namespace
