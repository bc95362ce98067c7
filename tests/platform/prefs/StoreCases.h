#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PreferencesStore.h"

namespace prefs::testing {

// One write of a case, applied in order.
struct StoreStep {
    enum class Op { SetString, SetInt, Delete, DeleteAll };
    Op op;
    std::string key;
    std::string text;
    long long number = 0;
};

// What a key reads afterwards; a key with neither value must be absent.
struct ExpectedValue {
    std::string key;
    std::optional<std::string> text;
    std::optional<long long> number;
};

struct StoreCase {
    std::string name;
    std::vector<StoreStep> steps;
    std::vector<ExpectedValue> expected;
};

// The behaviour every preferences store shares, whatever keeps the values.
const std::vector<StoreCase>& StoreCases();
void ApplySteps(const StoreCase& storeCase, PreferencesStore& store);
void ExpectValues(const StoreCase& storeCase, const PreferencesStore& store);

// A 2 KB text shaped like a saved profile record.
std::string ProfileSizedText(char variant = 'a');

}  // namespace prefs::testing
