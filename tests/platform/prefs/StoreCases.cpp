/*
 * Holds the store cases as data, with the two functions that run them against any
 * PreferencesStore. A case lists steps and the values expected after them: ApplySteps turns each
 * step into one store call, and ExpectValues reads the expected keys back. Because the two are
 * separate, a test can close and reopen the store in between.
 */
#include "platform/prefs/StoreCases.h"

#include <gtest/gtest.h>

#include <limits>

namespace prefs::testing {
namespace {

// The builders fill the fields by position: op, key, text, number. Each gives only what ApplySteps
// reads for its op.
StoreStep SetS(std::string key, std::string text) {
    return {StoreStep::Op::SetString, std::move(key), std::move(text)};
}
StoreStep SetI(std::string key, long long number) {
    return {StoreStep::Op::SetInt, std::move(key), {}, number};
}
StoreStep Delete(std::string key) {
    return {StoreStep::Op::Delete, std::move(key), {}};
}
StoreStep DeleteAll() {
    return {StoreStep::Op::DeleteAll, {}, {}};
}

// At most one of text and number is set. The empty one is checked too: the store must report no
// value of that kind for the key.
ExpectedValue Text(std::string key, std::string text) {
    return {std::move(key), text, {}};
}
ExpectedValue Number(std::string key, long long number) {
    return {std::move(key), {}, number};
}
ExpectedValue Absent(std::string key) {
    return {std::move(key), {}, {}};
}

constexpr long long kMin = std::numeric_limits<long long>::min();
constexpr long long kMax = std::numeric_limits<long long>::max();

}  // namespace

// Returns exactly 2048 bytes, and a different variant changes the content but not the length.
// Entries are added until the text has at least 2040 bytes: with levels 0 to 88 it reaches 2050,
// is cut to 2047 and gets the closing bracket. The cut falls inside the last entry, so the result
// only resembles JSON.
std::string ProfileSizedText(char variant) {
    std::string text = "{\"chapters\":[";
    for (int i = 0; text.size() < 2040; ++i)
        text += "{\"level\":" + std::to_string(i) + ",\"stars\":" + variant + "},";
    text.resize(2047);
    text += ']';
    return text;
}

const std::vector<StoreCase>& StoreCases() {
    // Each case expects to start from an empty store; one has no steps at all. A text such as 0042
    // would come back as 42 if a store turned it into a number. The text with a NUL byte is built
    // with its length, since the bare literal would end at the NUL.
    static const std::vector<StoreCase> cases = {
        {"a string replaces an integer",
         {SetI("MainData", 5), SetS("MainData", "five")},
         {Text("MainData", "five")}},
        {"an integer replaces a string",
         {SetS("Tutorial", "two"), SetI("Tutorial", 2)},
         {Number("Tutorial", 2)}},
        {"texts that look like numbers stay texts",
         {SetS("a", "42"), SetS("b", "0042"), SetS("c", "3.5"), SetS("d", "-1")},
         {Text("a", "42"), Text("b", "0042"), Text("c", "3.5"), Text("d", "-1")}},
        {"deleting one key keeps the others",
         {SetS("MainData", "{}"), SetI("Tutorial", 3), Delete("MainData")},
         {Absent("MainData"), Number("Tutorial", 3)}},
        {"deleting a missing key changes nothing",
         {SetI("Tutorial", 1), Delete("LimitsData")},
         {Number("Tutorial", 1), Absent("LimitsData")}},
        {"delete all, then write again",
         {SetS("MainData", "{}"), SetI("Tutorial", 3), DeleteAll(), SetI("PlayerData", 7)},
         {Absent("MainData"), Absent("Tutorial"), Number("PlayerData", 7)}},
        {"missing keys have no value", {}, {Absent("MainData"), Absent("")}},
        {"keys differ by case",
         {SetI("Tutorial", 2), SetI("tutorial", 3)},
         {Number("Tutorial", 2), Number("tutorial", 3)}},
        {"an empty text is a value", {SetS("PlayerData", "")}, {Text("PlayerData", "")}},
        {"unicode keys and texts",
         {SetS("Ключ-鍵-🎈", "Ünïcødé — 日本語 — עברית — 🎉")},
         {Text("Ключ-鍵-🎈", "Ünïcødé — 日本語 — עברית — 🎉"), Absent("Ключ")}},
        {"a 2 KB text",
         {SetS("MainData", ProfileSizedText())},
         {Text("MainData", ProfileSizedText())}},
        {"a text with a NUL byte keeps its length",
         {SetS("TimersData", std::string("a\0b", 3))},
         {Text("TimersData", std::string("a\0b", 3))}},
        {"integer extremes",
         {SetI("min", kMin), SetI("max", kMax), SetI("zero", 0)},
         {Number("min", kMin), Number("max", kMax), Number("zero", 0)}},
    };
    return cases;
}

// Steps run in list order, and the outcome depends on it: in the case that deletes all and writes
// again, PlayerData survives only because it is set after DeleteAll.
void ApplySteps(const StoreCase& storeCase, PreferencesStore& store) {
    for (const StoreStep& step : storeCase.steps) {
        switch (step.op) {
            case StoreStep::Op::SetString:
                store.SetString(step.key, step.text);
                break;
            case StoreStep::Op::SetInt:
                store.SetInt(step.key, step.number);
                break;
            case StoreStep::Op::Delete:
                store.DeleteKey(step.key);
                break;
            case StoreStep::Op::DeleteAll:
                store.DeleteAll();
                break;
        }
    }
}

// Asks for the text, the integer and the presence of each key, so a replaced value must be gone in
// its old kind as well: after 5 and then five, MainData has a text and no integer.
void ExpectValues(const StoreCase& storeCase, const PreferencesStore& store) {
    for (const ExpectedValue& expected : storeCase.expected) {
        SCOPED_TRACE("key \"" + expected.key + "\"");
        EXPECT_EQ(store.GetString(expected.key), expected.text);
        EXPECT_EQ(store.GetInt(expected.key), expected.number);
        // Tests whether a value is expected, not what it is, so an empty text and the integer 0
        // both count as present.
        EXPECT_EQ(store.HasKey(expected.key), expected.text || expected.number);
    }
}

}  // namespace prefs::testing
