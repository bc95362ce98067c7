#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The thirteen languages of the settings' drop-down, in its order: the language code kept
// in the profile and the name the localisation sheet's column has.
struct LanguageTable {
    struct Entry {
        int index;
        std::int32_t code;
        std::string_view name;
    };

    static constexpr std::array<Entry, 13> kLanguages{{
        {0, 10, "English"},
        {1, 30, "Russian"},
        {2, 1, "Arabic"},
        {3, 15, "German"},
        {4, 34, "Spanish"},
        {5, 14, "French"},
        {6, 20, "Indonesian"},
        {7, 17, "Hebrew"},
        {8, 22, "Japanese"},
        {9, 23, "Korean"},
        {10, 28, "Portuguese"},
        {11, 39, "Vietnamese"},
        {12, 6, "Chinese"},
    }};
    static constexpr std::string_view kFallback = "English";

    static std::optional<Entry> ByCode(std::int32_t code);
    static std::optional<Entry> ByIndex(int index);

    // At launch: reads the sheet and sets the language the profile keeps (English for a
    // code outside the table), so every screen opens in the player's language.
    static void ApplyStoredLanguage();
};
