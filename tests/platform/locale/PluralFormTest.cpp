// Counted texts: which form of a word each language takes for a count, and the game sheet's
// counted task texts read right ("Catch 1 taxi", "Поймайте 5 автобусов", Arabic's dual).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"
#include "platform/locale/PluralForm.h"

namespace {

using locale::Localization;
using locale::PluralForm;

TEST(PluralForm, EachLanguageTakesItsFormForACount) {
    struct Case {
        const char* language;
        long long count;
        PluralForm form;
    };
    // The Russian rows turn on the last two digits: 21 and 101 take One, but 11 and 111 end in 11
    // and take Many. Arabic goes by the remainder of 100 for its larger counts: 103 leaves 3 and
    // takes Few, while 102 leaves 2 yet takes Other, since Two is for the count 2 itself. The
    // Klingon rows expect the same split as English.
    const Case cases[] = {
        {"English", 1, PluralForm::One},     {"English", 0, PluralForm::Other},
        {"English", 2, PluralForm::Other},   {"German", 1, PluralForm::One},
        {"French", 0, PluralForm::One},      {"French", 1, PluralForm::One},
        {"French", 2, PluralForm::Other},    {"Portuguese", 0, PluralForm::One},
        {"Spanish", 0, PluralForm::Other},   {"Russian", 1, PluralForm::One},
        {"Russian", 21, PluralForm::One},    {"Russian", 101, PluralForm::One},
        {"Russian", 11, PluralForm::Many},   {"Russian", 2, PluralForm::Few},
        {"Russian", 4, PluralForm::Few},     {"Russian", 22, PluralForm::Few},
        {"Russian", 12, PluralForm::Many},   {"Russian", 14, PluralForm::Many},
        {"Russian", 5, PluralForm::Many},    {"Russian", 20, PluralForm::Many},
        {"Russian", 111, PluralForm::Many},  {"Russian", 0, PluralForm::Many},
        {"Arabic", 0, PluralForm::Zero},     {"Arabic", 1, PluralForm::One},
        {"Arabic", 2, PluralForm::Two},      {"Arabic", 3, PluralForm::Few},
        {"Arabic", 10, PluralForm::Few},     {"Arabic", 103, PluralForm::Few},
        {"Arabic", 11, PluralForm::Many},    {"Arabic", 99, PluralForm::Many},
        {"Arabic", 1300, PluralForm::Other}, {"Arabic", 100, PluralForm::Other},
        {"Arabic", 102, PluralForm::Other},  {"Hebrew", 1, PluralForm::One},
        {"Hebrew", 2, PluralForm::Two},      {"Hebrew", 3, PluralForm::Other},
        {"Japanese", 1, PluralForm::Other},  {"Chinese", 2, PluralForm::Other},
        {"Korean", 1, PluralForm::Other},    {"Klingon", 1, PluralForm::One},
        {"Klingon", 7, PluralForm::Other},
    };
    // Compares the names of the forms, not the enum values, so a failure prints a readable word.
    for (const Case& c : cases)
        EXPECT_EQ(locale::PluralFormName(locale::PluralFormOf(c.language, c.count)),
                  locale::PluralFormName(c.form))
            << c.language << " " << c.count;
}

class CountedTexts : public testing::Test {
protected:
    // The localization and the captured log are shared by the whole process, so a language or
    // message left by an earlier test would change what these tests read. When the sheet does not
    // load, the ASSERT keeps the test body from running.
    void SetUp() override {
        Localization::Reset();
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
        ASSERT_TRUE(Localization::LoadSheet("Localization"));
    }
    void TearDown() override { Localization::Reset(); }
};

TEST_F(CountedTexts, TheTaskTextsReadRightInEveryLanguage) {
    struct Case {
        const char* language;
        const char* base;
        long long count;
        const char* text;
    };
    // In the Russian rows 21 reads like 1 and 11 like 5, while 44 takes the Few form as 4 does.
    const Case cases[] = {
        {"English", "Task.Vehicle.Taxi", 1, "Catch 1 taxi"},
        {"English", "Task.Vehicle.Bus", 2, "Catch 2 buses"},
        {"English", "Task.Points", 44, "Score 44 points"},
        {"English", "Task.Points", 1, "Score 1 point"},
        {"Russian", "Task.Vehicle.Bus", 1, "Поймайте 1 автобус"},
        {"Russian", "Task.Vehicle.Bus", 3, "Поймайте 3 автобуса"},
        {"Russian", "Task.Vehicle.Bus", 5, "Поймайте 5 автобусов"},
        {"Russian", "Task.Vehicle.Bus", 11, "Поймайте 11 автобусов"},
        {"Russian", "Task.Vehicle.Bus", 21, "Поймайте 21 автобус"},
        {"Russian", "Task.Points", 44, "Наберите 44 очка"},
        {"Arabic", "Task.Vehicle.Bus", 1, "اصطد 1 حافلة"},
        {"Arabic", "Task.Vehicle.Bus", 2, "اصطد 2 حافلتين"},
        {"Arabic", "Task.Vehicle.Bus", 3, "اصطد 3 حافلات"},
        {"Arabic", "Task.Vehicle.Bus", 11, "اصطد 11 حافلة"},
        {"Arabic", "Task.Points", 0, "اجمع 0 نقطة"},
        {"Hebrew", "Task.Vehicle.Taxi", 1, "תפסו 1 מונית"},
        {"Hebrew", "Task.Vehicle.Taxi", 2, "תפסו 2 מוניות"},
        {"German", "Task.Vehicle.Bus", 2, "Fange 2 Busse"},
        {"French", "Task.Points", 0, "Marque 0 point"},
        {"Japanese", "Task.Vehicle.Taxi", 2, "タクシーを2台つかまえよう"},
        {"Korean", "Task.Sidewalk", 3, "동물 3마리 잡기"},
        {"Chinese", "Task.Subsidiary", 2, "抓住2个路人"},
    };
    for (const Case& c : cases) {
        // Counted reads the language set here, so the switch must succeed first; otherwise the row
        // would be judged in the previous row's language.
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        EXPECT_EQ(Localization::Counted(c.base, c.count), c.text) << c.language << " " << c.count;
    }
    // SetUp cleared the capture, so one logged line from any row above fails the test, even where
    // the text itself came out right.
    EXPECT_TRUE(engine::Log::Captured().empty()) << "no missing key, no format that fails";
}

// Every counted word of the sheet has each form some language takes, so no language falls
// back to another form's text, and every text of it shows its count.
TEST_F(CountedTexts, EveryCountedWordHasEveryFormAndShowsItsCount) {
    int bases = 0;
    for (const std::string& key : Localization::Keys()) {
        const std::string suffix = ".Other";
        // The .Other key marks a counted word, and cutting the suffix gives its base:
        // "Task.Points.Other" would yield "Task.Points". A key that is nothing but the suffix is
        // passed over, as its base would be empty.
        if (key.size() <= suffix.size() || !key.ends_with(suffix)) continue;
        const std::string base = key.substr(0, key.size() - suffix.size());
        ++bases;
        for (const char* form : {"One", "Two", "Few", "Many"})
            EXPECT_TRUE(Localization::HasKey(base + "." + form)) << base << "." << form;
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            // Between them the counts reach each form: in Arabic 0 is Zero, 1 One, 2 Two, 3 Few,
            // 11 Many and 100 Other; in Russian 21 is One again and 25 Many.
            for (long long n : {0, 1, 2, 3, 5, 11, 21, 25, 100, 1300}) {
                const std::string text = Localization::Counted(base, n);
                // to_string writes bare digits, so 1300 has to appear as "1300"; a text with a
                // grouping mark, such as "1,300", would fail.
                EXPECT_NE(text.find(std::to_string(n)), std::string::npos)
                    << base << " " << language << " " << n << ": " << text;
            }
        }
    }
    // Without a lower bound the loop would pass on a sheet that holds no counted word at all.
    EXPECT_GT(bases, 30) << "every vehicle kind, the other tasks and the points";
}

}  // namespace
