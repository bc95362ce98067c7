/*
 * Exercises the static Localization table: loading a sheet from text or by name, switching
 * language, looking up texts and formatting them. The table and the log capture are shared by the
 * whole process, so the fixture resets the table before and after each of its tests and empties
 * the capture before it. The fixture's tests load a small sheet, then compare texts and captured
 * log lines. The last test loads the game's real sheet and walks through its languages.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"

namespace {

using locale::Localization;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Needed here as well as in TearDown: GameSheet runs without this fixture, and a failed
        // ASSERT there returns before its closing Reset.
        Localization::Reset();
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
    }
    void TearDown() override { Localization::Reset(); }
};

// Packs the awkward parts of the format into one sheet: a UTF-8 byte order mark before the header,
// CRLF line ends, doubled quotes, a comma and a line break inside quotes, an empty German cell and
// a blank last row.
const char* kSheet =
    "\xEF\xBB\xBFKey,English,German\r\n"
    "Store.Left,{0} left,Noch {0}\r\n"
    "Quote,\"Say \"\"hi\"\", then go\",\"Sag \"\"hallo\"\",\nund geh\"\r\n"
    "OnlyEnglish,Hello,\r\n"
    "\r\n";

TEST_F(LocalizationTest, ReadsQuotedCellsAndFallsBackToTheFirstLanguage) {
    ASSERT_TRUE(Localization::LoadText(kSheet));
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German"}));
    // No language has been chosen since Reset, so the first column after Key is the current one.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("Quote"), "Say \"hi\", then go");
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localization::Get("Quote"), "Sag \"hallo\",\nund geh");
    EXPECT_EQ(Localization::Get("OnlyEnglish"), "Hello");
    EXPECT_EQ(Localization::Format("Store.Left", 3), "Noch 3");
    // Falling back for the empty German cell of OnlyEnglish must stay silent, unlike the lookup of
    // a missing key.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyAndWarnsOnce) {
    Localization::LoadText(kSheet);
    EXPECT_EQ(Localization::Get("Menu.Nothing"), "Menu.Nothing");
    EXPECT_EQ(Localization::Get("Menu.Nothing"), "Menu.Nothing");
    EXPECT_EQ(Localization::Format("Menu.Nothing", 1), "Menu.Nothing");
    // Three misses, two through Get and one through Format, must leave a single line, so a text
    // looked up again and again cannot flood the log.
    EXPECT_EQ(engine::Log::Count("Menu.Nothing"), 1u);
    EXPECT_TRUE(engine::Log::Contains("Menu.Nothing", engine::LogLevel::Warning));
}

TEST_F(LocalizationTest, AnUnknownLanguageKeepsTheCurrentOne) {
    Localization::LoadText(kSheet);
    Localization::SetLanguage("German");
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    // Reading the sheet again keeps the player's language.
    Localization::LoadText(kSheet);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
}

// Placeholders are checked while the sheet loads, so a bad translation is reported before anything
// is formatted. The English text uses {0} alone; a German {0} {1} would need a second argument,
// which the call with 5 does not pass.
TEST_F(LocalizationTest, AFormatThatDoesNotFitIsAnErrorAtLoadNamingKeyAndLanguage) {
    const struct {
        const char* german;
        const char* why;
    } cases[] = {
        {"Noch", "drops the argument"},
        {"Noch {1}", "uses another argument"},
        {"Noch {0} {1}", "uses one more"},
        {"Noch {0", "is not closed"},
        {"Noch {zahl}", "is not a number"},
        {"Noch 0}", "closes what was never opened"},
        {"Noch {0:>2000000000}", "asks for a width of 2 GB"},
        {"Noch {0:.{0}f}", "nests an argument"},
    };
    for (const auto& c : cases) {
        // An error left over from the row before would satisfy Contains even if this row logged
        // nothing.
        engine::Log::ClearCapture();
        Localization::LoadText(std::string("Key,English,German\nStore.Left,{0} left,") + c.german +
                               "\n");
        EXPECT_TRUE(engine::Log::Contains("key \"Store.Left\", language \"German\"",
                                          engine::LogLevel::Error))
            << c.german << " " << c.why;
        // The rejected translation is never formatted: the first language's text shows.
        Localization::SetLanguage("German");
        EXPECT_EQ(Localization::Format("Store.Left", 5), "5 left");
    }
}

TEST_F(LocalizationTest, ARejectedFirstLanguageTextIsShownAsItIsAndNeverFormatted) {
    // English is the first language, so there is no other text to fall back to and Format returns
    // the cell with its braces. Formatting it would pad the number to two billion characters.
    Localization::LoadText("Key,English,German\nStore.Left,{0:>2000000000} left,Noch {0}\n");
    EXPECT_TRUE(
        engine::Log::Contains("key \"Store.Left\", language \"English\"", engine::LogLevel::Error));
    EXPECT_EQ(Localization::Format("Store.Left", 5), "{0:>2000000000} left");
}

TEST_F(LocalizationTest, LiteralBracesAreNoArguments) {
    // Doubled braces stand for literal ones, so with 7 the text {{0}} is {0} becomes {0} is 7. The
    // empty log shows that the check at load accepts them.
    Localization::LoadText("Key,English,German\nBraces,{{0}} is {0},{{0}} ist {0}\n");
    EXPECT_TRUE(engine::Log::Captured().empty());
    EXPECT_EQ(Localization::Format("Braces", 7), "{0} is 7");
}

TEST(GameSheet, HoldsEveryKeyInAllThirteenLanguagesAndLoadsClean) {
    Localization::Reset();
    engine::Log::ClearCapture();
    engine::Log::SetEcho(false);
    ASSERT_TRUE(Localization::LoadSheet("Localization"));
    EXPECT_TRUE(engine::Log::Captured().empty());
    // The comparison below goes element by element, so the order of the sheet's columns counts.
    // English has to come first to be the fallback language.
    const std::vector<std::string> languages = {
        "English", "Russian",  "Arabic", "German",     "Spanish",    "French", "Indonesian",
        "Hebrew",  "Japanese", "Korean", "Portuguese", "Vietnamese", "Chinese"};
    EXPECT_EQ(Localization::Languages(), languages);
    const char* keys[] = {"Character.Complete",
                          "Character.Unlock",
                          "StoreDialog.ReachLevel",
                          "StoreDialog.ToUnlockEffect",
                          "StoreDialog.YouNeedToGet",
                          "StoreDialog.CoinsToUnlockThisEffect",
                          "StoreDialog.DoYouWantToSpend",
                          "StoreDialog.Yes",
                          "StoreDialog.No",
                          "StoreDialog.ToUnlockThisOutfit",
                          "StoreDialog.CoinsToUnlockThisOutfit",
                          "GameStore.LimitLeft",
                          "GameStore.VideoLimit",
                          "RewardButton.Available",
                          "RewardButton.NextIn",
                          "DailyReward.Day"};
    // Every language has its own text for every key; no cell is left to the fallback.
    for (const auto& language : languages) {
        Localization::SetLanguage(language);
        for (const char* key : keys) {
            EXPECT_TRUE(Localization::HasKey(key)) << key;
            EXPECT_FALSE(Localization::Get(key).empty()) << key << " " << language;
        }
        // A {0} left in the result would mean that the text came back unformatted, as a rejected
        // first-language text does.
        EXPECT_EQ(Localization::Format("DailyReward.Day", 3).find("{0}"), std::string::npos)
            << language;
    }
    Localization::Reset();
}

}  // namespace
