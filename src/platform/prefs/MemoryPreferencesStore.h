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
    enum class Kind {
        Memory,             // the store of tests: nothing is expected to reach a file
        StandInForTheFile,  // the profile file cannot be used: the player's progress is lost
        CopyOfAnotherCopysProfile,  // another copy of the game owns the file; this run's
                                    // progress is lost
    };
    explicit MemoryPreferencesStore(Kind kind = Kind::Memory) : kind_(kind) {}

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool IsProgressUnsaved() const override { return kind_ != Kind::Memory; }
    bool OwnedByAnotherCopy() const override { return kind_ == Kind::CopyOfAnotherCopysProfile; }

    using PreferencesStore::GetInt;
    using PreferencesStore::GetString;

private:
    Kind kind_;
    std::map<std::string, std::variant<std::string, long long>, std::less<>> values_;
};

}  // namespace prefs
