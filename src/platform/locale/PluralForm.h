#pragma once

#include <string>
#include <string_view>

namespace locale {

// Which form of a counted word a language takes for a whole number: "1 taxi" but "2 taxis",
// Russian "2 автобуса" but "5 автобусов", Arabic's dual for 2. The forms are the usual
// plural categories; a language uses only some of them (Japanese only Other).
enum class PluralForm { Zero, One, Two, Few, Many, Other };

// The form of `count` in `language` (named as the sheet names it: "English", "Russian"...).
// A language the game does not know takes One for 1 and Other for the rest.
PluralForm PluralFormOf(std::string_view language, long long count);

// "One", "Few"...: the last part of a counted key ("Task.Points.Few").
std::string_view PluralFormName(PluralForm form);

}  // namespace locale
