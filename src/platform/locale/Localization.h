#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/LanguageSubscription.h"

namespace locale {

// The localisation sheet: a key column and one column per language, named as the settings'
// language list names them ("English", "Russian", ...). Texts with arguments use {0}, {1}...;
// every such text is checked against the first language's when the sheet is loaded.
class Localization {
public:
    // Reads the sheet; false when it cannot be read at all (the texts loaded before stay).
    // Each text whose arguments do not fit gets an error line naming key and language.
    static bool Load(const std::filesystem::path& file);
    static bool LoadText(std::string_view csv);
    // The sheet by its name in the game's content folder ("Localization" reads
    // content/Localization.csv).
    static bool LoadSheet(std::string_view name);

    // False (with a warning) for a language the sheet has no column for; the language stays.
    static bool SetLanguage(std::string_view name);
    static const std::string& CurrentLanguage();
    // Whether the current language is read from right to left (Arabic, Hebrew): the
    // interface then stands mirrored.
    static bool RightToLeft();
    static std::vector<std::string> Languages();
    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();

    // The text in the current language. A key the sheet lacks shows as the key itself and
    // logs one warning (once per key). An empty cell falls back to the first language.
    static std::string Get(std::string_view key);

    // The text with its {0}, {1}... filled in.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatWith(key, store);
    }
    // A counted text: `base` + "." + the form `count` takes in the current language
    // ("Task.Points.Few" for 3 in Russian), or `base` + ".Other" when the sheet has no key of
    // that form. The text gets `count` as its {0}: "Score 44 points".
    static std::string CountedKey(std::string_view base, long long count);
    static std::string Counted(std::string_view base, long long count) {
        return Format(CountedKey(base, count), count);
    }
    // The same with the arguments already gathered (a label keeps them between languages).
    static std::string FormatWith(std::string_view key,
                                  const fmt::dynamic_format_arg_store<fmt::format_context>& args);

    // Calls `listener` every time the texts of the current language may have changed: a
    // language was set or the sheet was read again. Localised labels refresh through this,
    // so nothing has to ask every frame. The listener stays until the subscription goes.
    [[nodiscard]] static LanguageSubscription OnLanguageChanged(std::function<void()> listener);

    // Back to no sheet (a fresh launch in tests). Subscriptions stay: they belong to the
    // labels that hold them.
    static void Reset();

private:
    friend class LanguageSubscription;
    static void Unsubscribe(int id);
    static void NotifyLanguageChanged();
};

}  // namespace locale
