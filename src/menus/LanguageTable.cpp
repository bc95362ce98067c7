/*
 * Finds a language by its stored code or its place in the drop-down, and applies the stored one at
 * launch.
 */
#include "menus/LanguageTable.h"

#include "core/GameManager.h"
#include "platform/locale/Localization.h"

std::optional<LanguageTable::Entry> LanguageTable::ByCode(std::int32_t code) {
    for (const Entry& e : kLanguages)
        if (e.code == code) return e;
    return std::nullopt;
}

std::optional<LanguageTable::Entry> LanguageTable::ByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kLanguages.size()) return std::nullopt;
    // Position and index field agree throughout the table, so no search is needed.
    return kLanguages[static_cast<std::size_t>(index)];
}

void LanguageTable::ApplyStoredLanguage() {
    locale::Localization::LoadSheet("Localization");
    const auto entry = ByCode(GameManager::GameLanguage());
    // Code 30 selects Russian; code 11 has no entry and gives English.
    locale::Localization::SetLanguage(entry ? entry->name : kFallback);
}
