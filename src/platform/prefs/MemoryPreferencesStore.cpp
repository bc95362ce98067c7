/*
 * Holds preferences in one map whose values are either a string or a long long, so writing to an
 * existing key replaces both its value and its kind.
 */
#include "platform/prefs/MemoryPreferencesStore.h"

namespace prefs {

void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferencesStore::SetInt(std::string_view key, long long value) {
    values_.insert_or_assign(std::string(key), value);
}

std::optional<std::string> MemoryPreferencesStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    // Another kind reads as absent: after SetInt("a", 5), GetString("a") is empty although
    // HasKey("a") is true.
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return {};
    return std::get<std::string>(it->second);
}

std::optional<long long> MemoryPreferencesStore::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<long long>(it->second)) return {};
    return std::get<long long>(it->second);
}

bool MemoryPreferencesStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void MemoryPreferencesStore::DeleteKey(std::string_view key) {
    // The map's std::less<> lets find take the string_view without building a std::string; an
    // absent key changes nothing.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPreferencesStore::DeleteAll() {
    values_.clear();
}

}  // namespace prefs
