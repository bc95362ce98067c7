#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferencesStore.h"

namespace prefs {

// Keeps every value in memory: the store of tests, and the fallback when the
// profile file cannot be used.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    using PreferencesStore::GetInt;
    using PreferencesStore::GetString;

private:
    std::map<std::string, std::variant<std::string, long long>, std::less<>> values_;
};

}  // namespace prefs
