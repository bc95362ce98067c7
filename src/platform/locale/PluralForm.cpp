/*
 * Maps a language name and a whole number to a plural category, and the category to the word used
 * in text keys. PluralFormOf picks a rule by exact, case-sensitive language name, and languages
 * without a rule of their own end at the last line.
 */
#include "platform/locale/PluralForm.h"

#include <cstdlib>

namespace locale {

namespace {

// Russian: 1, 21, 31... (not 11); 2-4, 22-24... (not 12-14); everything else.
PluralForm Slavic(long long n) {
    // The last two digits override the last one: 21 gives One but 111 gives Many, and 122 gives
    // Few but 112 gives Many.
    const long long ten = n % 10, hundred = n % 100;
    if (ten == 1 && hundred != 11) return PluralForm::One;
    if (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

// Arabic: 0, 1, 2, 3-10, 11-99 (counted by the last two digits), and 100, 101, 102...
PluralForm Arabic(long long n) {
    // Zero, One and Two need the exact number, while the later tests use the remainder: 103 gives
    // Few, 111 gives Many, and 102 leaves remainder 2 and gives Other.
    const long long hundred = n % 100;
    if (n == 0) return PluralForm::Zero;
    if (n == 1) return PluralForm::One;
    if (n == 2) return PluralForm::Two;
    if (hundred >= 3 && hundred <= 10) return PluralForm::Few;
    if (hundred >= 11) return PluralForm::Many;
    return PluralForm::Other;
}

}  // namespace

PluralForm PluralFormOf(std::string_view language, long long count) {
    // The sign is dropped so that -1 reads like 1 and the remainders in the rules are not
    // negative.
    const long long n = std::llabs(count);
    if (language == "Japanese" || language == "Korean" || language == "Chinese" ||
        language == "Vietnamese" || language == "Indonesian")
        return PluralForm::Other;
    if (language == "Russian") return Slavic(n);
    if (language == "Arabic") return Arabic(n);
    if (language == "Hebrew") {
        if (n == 1) return PluralForm::One;
        return n == 2 ? PluralForm::Two : PluralForm::Other;
    }
    // French and Portuguese say "0 point" as they say "1 point".
    if (language == "French" || language == "Portuguese")
        return n <= 1 ? PluralForm::One : PluralForm::Other;
    return n == 1 ? PluralForm::One : PluralForm::Other;
}

std::string_view PluralFormName(PluralForm form) {
    switch (form) {
        case PluralForm::Zero:
            return "Zero";
        case PluralForm::One:
            return "One";
        case PluralForm::Two:
            return "Two";
        case PluralForm::Few:
            return "Few";
        case PluralForm::Many:
            return "Many";
        case PluralForm::Other:
            return "Other";
    }
    // Reached only by a value that is none of the enumerators.
    return "Other";
}

}  // namespace locale
