// Laying text out in a box: line breaks at spaces and between CJK characters, lines in
// visual order, the block placed by the alignment.
#include <gtest/gtest.h>
#include <ostream>

#include "platform/engine/Utf8.h"
#include "platform/text/TextLayout.h"

namespace {

using render::TextAlignment;
using text::TextLayout;

// Every character 10 pixels wide, lines 20 apart with the baseline 15 down.
class FixedWidths : public text::TextMeasurer {
public:
    // Widths count decoded code points, not UTF-8 bytes, so the four characters of "שלב " measure
    // 40 although they take seven bytes.
    float RunWidth(const text::TextRun& run, float, bool) override {
        return 10.0f * static_cast<float>(engine::Utf8::Decode(run.utf8).size());
    }
    bool Covers(text::FontFace, char32_t) override { return true; }
    float LineHeight(float, bool) override { return 20; }
    float Ascent(float, bool) override { return 15; }
};

// Rebuilds the text of each line from the placed runs, opening a new string whenever the baseline
// changes. This relies on the runs of one line standing next to each other in the block.
std::vector<std::string> Lines(const text::TextBlock& block) {
    std::vector<std::string> lines;
    // Differs from the baseline of the first run, so that run opens a line before lines.back() is
    // used.
    float baseline = -1;
    for (const auto& r : block.runs) {
        if (r.baseline != baseline) lines.emplace_back();
        baseline = r.baseline;
        lines.back() += r.run.utf8;
    }
    return lines;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheLanguageAllows) {
    FixedWidths m;
    TextLayout::Box box{GetParam().width, 200, TextAlignment::UpperLeft, true};
    EXPECT_EQ(Lines(TextLayout::Layout(GetParam().text, 20, false, box, m)), GetParam().lines);
}

// At 90 pixels nine characters fit: "catch 3 taxis" would need 130, so the line ends after "catch
// 3", while "taxis now" fills the width exactly. The space at a break belongs to neither line.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "catch 3 taxis", 200, {"catch 3 taxis"}},
        WrapCase{"AtSpaces", "catch 3 taxis now", 90, {"catch 3", "taxis now"}},
        WrapCase{"ALongWordStandsAlone",
                 "a supercalifragilistic b",
                 100,
                 {"a", "supercalifragilistic", "b"}},
        WrapCase{"HardBreaks", "one\ntwo", 500, {"one", "two"}},
        WrapCase{"BetweenCjkCharacters", "抓住三辆出租车！", 40, {"抓住三辆", "出租车！"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, FollowsTheAlignmentInTheBox) {
    FixedWidths m;
    auto place = [&](TextAlignment a) {
        const auto block = TextLayout::Layout("abcd", 20, false, {100, 100, a, true}, m);
        return std::make_pair(block.runs[0].x, block.runs[0].baseline);
    };
    EXPECT_EQ(place(TextAlignment::UpperLeft), std::make_pair(0.0f, 15.0f));
    // "abcd" is 40 wide: x is (100 - 40) / 2 = 30, and the line's top (100 - 20) / 2 = 40 plus the
    // ascent of 15 gives 55.
    EXPECT_EQ(place(TextAlignment::MiddleCenter), std::make_pair(30.0f, 55.0f));
    EXPECT_EQ(place(TextAlignment::LowerRight), std::make_pair(60.0f, 95.0f));
}

TEST(Placement, RightToLeftLinesKeepNumbersReadableAndAlignRight) {
    FixedWidths m;
    const auto block =
        TextLayout::Layout("שלב 12", 20, false, {100, 20, TextAlignment::MiddleRight, false}, m);
    ASSERT_EQ(block.runs.size(), 2u);
    EXPECT_EQ(block.runs[0].run.utf8, "12");  // seen on the left
    // Six characters take 60 of the 100 pixels, so the line starts at 40, and the 20 pixels of
    // "12" put the Hebrew run at 60.
    EXPECT_EQ(block.runs[0].x, 40);
    EXPECT_EQ(block.runs[1].run.utf8, "שלב ");
    EXPECT_EQ(block.runs[1].x, 60);
}

}  // namespace
