// Runs of text: right-to-left scripts with left-to-right numbers and words in the right
// order, and a font for every run.
#include <gtest/gtest.h>
#include <ostream>

#include "platform/engine/Utf8.h"
#include "platform/text/TextItemizer.h"

namespace {

using text::FontFace;
using text::TextItemizer;
using text::TextRun;

bool CoversAll(FontFace, char32_t) {
    return true;
}
// An Arabic font without Western digits or punctuation, as many are.
bool ArabicLacksAscii(FontFace face, char32_t c) {
    return face != FontFace::Arabic || c > 0x7F || c == U' ';
}

struct RunCase {
    const char* name;
    const char* text;
    bool rightToLeft;
    std::vector<std::pair<std::string, bool>> visual;  // run text (logical order), right to left?
};
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class VisualOrder : public ::testing::TestWithParam<RunCase> {};

TEST_P(VisualOrder, PutsRunsWhereTheyAreSeen) {
    const TextItemizer items(engine::Utf8::Decode(GetParam().text), CoversAll);
    EXPECT_EQ(items.rightToLeft(), GetParam().rightToLeft);
    std::vector<std::pair<std::string, bool>> seen;
    for (const TextRun& r : items.VisualRuns(0, items.text().size()))
        seen.emplace_back(r.utf8, r.rightToLeft);
    EXPECT_EQ(seen, GetParam().visual);
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, VisualOrder,
    ::testing::Values(
        RunCase{"Latin", "Level 12", false, {{"Level 12", false}}},
        // Read from the right: "level", then 12. Seen left to right: 12, then the word.
        RunCase{"ArabicWithNumber", "المستوى 12", true, {{"12", false}, {"المستوى ", true}}},
        RunCase{"HebrewNumberInTheMiddle",
                "שלב 12 מתוך 40",
                true,
                {{"40", false}, {" מתוך ", true}, {"12", false}, {"שלב ", true}}},
        RunCase{"HebrewWithLatinWord",
                "שלום Bob!",
                true,
                {{"!", true}, {"Bob", false}, {"שלום ", true}}},
        // A number after a Hebrew word belongs to it, even in a left-to-right paragraph.
        RunCase{"LatinWithHebrewWord",
                "Level שלב 3",
                false,
                {{"Level ", false}, {"3", false}, {"שלב ", true}}},
        RunCase{"MultiDigitStaysWhole", "سيارة 2024", true, {{"2024", false}, {"سيارة ", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fonts, FollowTheScriptAndShareCommonCharactersWithTheirNeighbours) {
    const TextItemizer items(engine::Utf8::Decode("Уровень 12 — 中文"), CoversAll);
    const auto runs = items.LogicalRuns(0, items.text().size());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, FontFace::Latin);  // Cyrillic is in the Latin font, digits with it
    EXPECT_EQ(runs[0].utf8, "Уровень 12 — ");
    EXPECT_STREQ(runs[0].script, "Cyrl");
    EXPECT_EQ(runs[1].face, FontFace::Chinese);
}

TEST(Fonts, CharactersAFontLacksFallBackToTheLatinFont) {
    const TextItemizer items(engine::Utf8::Decode("المستوى 12!"), ArabicLacksAscii);
    const auto runs = items.LogicalRuns(0, items.text().size());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, FontFace::Arabic);  // the space is Arabic's own
    EXPECT_EQ(runs[1].utf8, "12");
    EXPECT_EQ(runs[1].face, FontFace::Latin);
    EXPECT_EQ(runs[2].utf8, "!");
    EXPECT_EQ(runs[2].face, FontFace::Latin);
}

// Signs of one script written after a word of another: the Arabic question mark after a
// Latin name, the Japanese middle dot after a Latin word. The Latin font has neither.
TEST(Fonts, ASignTheNeighboursFontsLackTakesAFontThatHasIt) {
    const auto onlyItsOwnFont = [](FontFace face, char32_t c) {
        if (c == U'\u061F') return face == FontFace::Arabic;
        if (c == U'\u30FB') return face == FontFace::Japanese;
        return true;
    };
    struct Case {
        const char* text;
        std::size_t at;  // the sign's place, in characters
        FontFace face;
    };
    for (const Case c :
         {Case{"هل تحب Gassy Street\u061F", 19, FontFace::Arabic},
          Case{"Gassy\u061F", 5, FontFace::Arabic}, Case{"MAX\u30FBレベル", 3, FontFace::Japanese},
          Case{"XP\u30FB", 2, FontFace::Japanese}}) {
        SCOPED_TRACE(c.text);
        const TextItemizer items(engine::Utf8::Decode(c.text), onlyItsOwnFont);
        ASSERT_GT(items.text().size(), c.at);
        EXPECT_EQ(items.LogicalRuns(c.at, c.at + 1).at(0).face, c.face);
    }
}

TEST(Fonts, HanTakesTheRegionalFormTheParagraphCallsFor) {
    auto hanFace = [](const char* s) {
        const TextItemizer items(engine::Utf8::Decode(s), CoversAll);
        return items.LogicalRuns(0, 1)[0].face;
    };
    EXPECT_EQ(hanFace("中文：第12关"), FontFace::Chinese);
    EXPECT_EQ(hanFace("日本語：レベル12"), FontFace::Japanese);
    EXPECT_EQ(hanFace("韓國 한국어"), FontFace::Korean);
}

TEST(Utf8, RoundTripsAndMarksBrokenBytes) {
    const std::string text = "Tiếng Việt 日本 🚕";
    EXPECT_EQ(engine::Utf8::Encode(engine::Utf8::Decode(text)), text);
    EXPECT_EQ(engine::Utf8::Decode("a\xC3"), U"a\uFFFD");                    // cut short
    EXPECT_EQ(engine::Utf8::Decode("\xFFz"), U"\uFFFDz");                    // never a lead byte
    EXPECT_EQ(engine::Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

}  // namespace
