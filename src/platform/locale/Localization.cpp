#include "platform/locale/Localization.h"
#include "platform/engine/ContentFolder.h"

#include <optional>

#include "platform/engine/FileText.h"
#include "platform/engine/Log.h"
#include "platform/locale/CsvReader.h"
#include "platform/locale/FormatPlaceholders.h"
#include "platform/locale/PluralForm.h"

namespace locale {

namespace {
struct Sheet {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;  // one per language
    std::size_t current = 0;
    std::string currentName;
    std::set<std::string, std::less<>> warned;
    // Keys whose first-language text was rejected at load: shown, never formatted.
    std::set<std::string, std::less<>> unformattable;
};

Sheet& State() {
    static Sheet sheet;
    return sheet;
}

struct Listeners {
    int nextId = 1;
    std::map<int, std::function<void()>> byId;
};

Listeners& Subscribers() {
    // Never freed: labels destroyed during exit still unsubscribe.
    static Listeners& listeners = *new Listeners;
    return listeners;
}

std::string Describe(const std::set<int>& indices) {
    if (indices.empty()) return "no arguments";
    std::string out;
    for (int i : indices) out += (out.empty() ? "{" : ", {") + std::to_string(i) + "}";
    return out;
}

// A translation must take exactly the arguments the first language's text takes, so the
// code that fills them in works in every language. A text that does not fit is rejected
// here, never handed to the formatter (a width like {0:>2000000000} would ask it for 2 GB):
// a rejected translation shows the first language's text instead, and a key whose first
// text is rejected shows that text as it is, unformatted.
void CheckFormats(Sheet& sheet) {
    for (auto& [key, texts] : sheet.texts) {
        const auto reference = FormatPlaceholders::Scan(texts[0]);
        for (std::size_t lang = 0; lang < texts.size(); ++lang) {
            if (texts[lang].empty()) continue;
            const auto found = lang == 0 ? reference : FormatPlaceholders::Scan(texts[lang]);
            std::string problem = found.problem;
            if (problem.empty() && reference.problem.empty() && found.indices != reference.indices)
                problem = "uses " + Describe(found.indices) + " where " + sheet.languages[0] +
                          " uses " + Describe(reference.indices);
            if (problem.empty()) continue;
            engine::Log::Error(
                "Localization: key \"" + key + "\", language \"" + sheet.languages[lang] +
                "\": the format does not fit its arguments and is not used: " + problem);
            if (lang == 0)
                sheet.unformattable.insert(key);
            else
                texts[lang].clear();
        }
    }
}
}  // namespace

bool Localization::LoadText(std::string_view csv) {
    const auto rows = CsvReader::Parse(csv);
    if (rows.empty() || rows[0].size() < 2) {
        engine::Log::Error("Localization: the sheet has no language columns");
        return false;
    }
    Sheet sheet;
    sheet.languages.assign(rows[0].begin() + 1, rows[0].end());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row[0].empty()) continue;
        std::vector<std::string> texts(sheet.languages.size());
        for (std::size_t c = 1; c < row.size() && c <= texts.size(); ++c) texts[c - 1] = row[c];
        if (!sheet.texts.emplace(row[0], std::move(texts)).second)
            engine::Log::Warning("Localization: key \"" + row[0] +
                                 "\" appears twice; the first row is kept");
    }
    CheckFormats(sheet);
    // Keep the language the player chose when the sheet is read again.
    Sheet& state = State();
    const std::string previous = state.currentName;
    state = std::move(sheet);
    state.currentName = state.languages[0];
    for (std::size_t i = 0; i < state.languages.size(); ++i) {
        if (state.languages[i] != previous) continue;
        state.current = i;
        state.currentName = previous;
    }
    NotifyLanguageChanged();
    return true;
}

bool Localization::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::FileText::Read(file);
    if (!text) {
        engine::Log::Error("Localization: cannot open " + file.string());
        return false;
    }
    return LoadText(*text);
}

bool Localization::LoadSheet(std::string_view name) {
    return Load(engine::ContentFolder::Get() / (std::string(name) + ".csv"));
}

bool Localization::SetLanguage(std::string_view name) {
    Sheet& state = State();
    for (std::size_t i = 0; i < state.languages.size(); ++i) {
        if (state.languages[i] != name) continue;
        state.current = i;
        state.currentName = state.languages[i];
        NotifyLanguageChanged();
        return true;
    }
    engine::Log::Warning("Localization: no language \"" + std::string(name) +
                         "\" in the sheet; staying with \"" + state.currentName + "\"");
    return false;
}

const std::string& Localization::CurrentLanguage() {
    return State().currentName;
}

bool Localization::RightToLeft() {
    const std::string& language = CurrentLanguage();
    return language == "Arabic" || language == "Hebrew";
}

std::vector<std::string> Localization::Languages() {
    return State().languages;
}

bool Localization::HasKey(std::string_view key) {
    return State().texts.count(key) > 0;
}

std::vector<std::string> Localization::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : State().texts) keys.push_back(key);
    return keys;
}

std::string Localization::Get(std::string_view key) {
    Sheet& state = State();
    auto it = state.texts.find(key);
    if (it == state.texts.end()) {
        if (state.warned.insert(std::string(key)).second)
            engine::Log::Warning("Localization: no text for key \"" + std::string(key) + "\"");
        return std::string(key);
    }
    const std::string& text = it->second[state.current];
    return text.empty() ? it->second[0] : text;
}

std::string Localization::CountedKey(std::string_view base, long long count) {
    std::string key = std::string(base) + ".";
    std::string exact = key + std::string(PluralFormName(PluralFormOf(CurrentLanguage(), count)));
    return HasKey(exact) ? exact : key + "Other";
}

std::string Localization::FormatWith(
    std::string_view key, const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    const std::string text = Get(key);
    if (State().unformattable.count(key) > 0) return text;
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Localization: key \"" + std::string(key) + "\", language \"" +
                           CurrentLanguage() + "\" cannot be formatted: " + e.what());
        return text;
    }
}

LanguageSubscription Localization::OnLanguageChanged(std::function<void()> listener) {
    Listeners& listeners = Subscribers();
    const int id = listeners.nextId++;
    listeners.byId.emplace(id, std::move(listener));
    return LanguageSubscription(id);
}

void Localization::Unsubscribe(int id) {
    Subscribers().byId.erase(id);
}

void Localization::NotifyLanguageChanged() {
    // A listener may subscribe or unsubscribe others (a label refresh that builds or
    // destroys objects), so the ids are taken first and each is looked up again.
    Listeners& listeners = Subscribers();
    std::vector<int> ids;
    ids.reserve(listeners.byId.size());
    for (const auto& entry : listeners.byId) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = listeners.byId.find(id);
        if (it == listeners.byId.end()) continue;
        const auto listener = it->second;  // a copy: the listener may end its own subscription
        listener();
    }
}

void Localization::Reset() {
    State() = Sheet{};
}

}  // namespace locale
