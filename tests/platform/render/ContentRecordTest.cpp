// Splitting a content file into its records without reading them: the records found, their
// values when read, and the outlines that are refused.
#include "platform/render/ContentRecord.h"

#include <gtest/gtest.h>
#include <ostream>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/ContentError.h"

namespace {

using nlohmann::json;
using render::ContentRecord;

ContentRecord::Scan ScanText(std::string text) {
    return ContentRecord::ScanFile(std::make_shared<const std::string>(std::move(text)));
}

// Every record reads back as the JSON library reads the whole file, whatever its values
// hold: brackets and braces inside strings, escaped quotes, nesting, numbers, literals.
TEST(ContentRecord, RecordsReadBackAsTheWholeFileDoes) {
    const std::string text = R"( {
        "car": {"shapes": [{"type": "rect", "size": [2, 1.5e0]}], "note": "a } and a ]"},
        "quote\"d": "say \"{\" \\",
        "n": -0.25, "yes": true, "nothing": null,
        "list" : [ [], {}, [ {"a": [1]} ] ]
    } )";
    const auto scan = ScanText(text);
    ASSERT_EQ(scan.error, "");
    const json whole = json::parse(text);
    ASSERT_EQ(scan.records.size(), whole.size());
    for (const auto& [name, record] : scan.records) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(whole.contains(name));
        EXPECT_EQ(record.Value("test"), whole[name]);
    }
}

TEST(ContentRecord, ANameGivenTwiceKeepsItsLastRecordAndAnEmptyObjectHasNone) {
    const auto scan = ScanText(R"({"a": 1, "b": 2, "a": 3})");
    ASSERT_EQ(scan.records.size(), 2u);
    EXPECT_EQ(scan.records[0].first, "a");
    EXPECT_EQ(scan.records[0].second.Value("a"), 3);
    EXPECT_EQ(scan.records[1].second.Value("b"), 2);
    EXPECT_TRUE(ScanText(" { } ").records.empty());
    EXPECT_EQ(ScanText(" { } ").error, "");
}

// A record whose own syntax is broken is found when it is read, and names its place; the
// file's other records still read.
TEST(ContentRecord, ABrokenRecordFailsWhenReadNamingItsPlace) {
    const auto scan = ScanText(R"({"bad": {"size": [1 2]}, "good": {"size": [1, 2]}})");
    ASSERT_EQ(scan.error, "");
    ASSERT_EQ(scan.records.size(), 2u);
    try {
        scan.records[0].second.Value("sprites/x.json: sprite \"bad\"");
        ADD_FAILURE() << "a broken record is refused";
    } catch (const render::ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "sprites/x.json: sprite \"bad\": not valid JSON");
    }
    EXPECT_EQ(scan.records[1].second.Value("good")["size"][1], 2);
}

struct BrokenOutline {
    const char* name;
    std::string text;
    const char* error;
};
void PrintTo(const BrokenOutline& c, std::ostream* os) {
    *os << c.name;
}

class ContentRecordOutline : public ::testing::TestWithParam<BrokenOutline> {};

TEST_P(ContentRecordOutline, IsOneErrorAndNoRecords) {
    const auto scan = ScanText(GetParam().text);
    EXPECT_EQ(scan.error, GetParam().error);
    EXPECT_TRUE(scan.records.empty());
}

const char* const kNotRecords = "not a JSON object of name: record";

INSTANTIATE_TEST_SUITE_P(
    Files, ContentRecordOutline,
    ::testing::Values(
        BrokenOutline{"Empty", "", kNotRecords}, BrokenOutline{"List", "[1, 2]", kNotRecords},
        BrokenOutline{"NameWithoutValue", R"({"a": })", kNotRecords},
        BrokenOutline{"NoColon", R"({"a" 1})", kNotRecords},
        BrokenOutline{"NameNotAString", R"({a: 1})", kNotRecords},
        BrokenOutline{"Unclosed", R"({"a": {"b": 1})", kNotRecords},
        BrokenOutline{"UnclosedString", R"({"a": "b})", kNotRecords},
        BrokenOutline{"StrayCloser", R"({"a": 1]})", kNotRecords},
        BrokenOutline{"TextAfter", R"({"a": 1} {"b": 2})", kNotRecords},
        BrokenOutline{"TrailingComma", R"({"a": 1,})", kNotRecords},
        BrokenOutline{"FarTooDeep",
                      R"({"a": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
                      "nested deeper than 100 levels"},
        // The top object is the first level: 99 more are allowed, 100 more are not.
        BrokenOutline{"JustTooDeep",
                      R"({"a": )" + std::string(100, '[') + std::string(100, ']') + "}",
                      "nested deeper than 100 levels"}),
    [](const auto& info) { return info.param.name; });

TEST(ContentRecord, NestingUpToTheLimitIsAllowed) {
    const auto scan = ScanText(R"({"a": )" + std::string(99, '[') + std::string(99, ']') + "}");
    EXPECT_EQ(scan.error, "");
    ASSERT_EQ(scan.records.size(), 1u);
}

}  // namespace
