#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/StoredValue.h"

namespace prefs {

// The persistent key-value store of strings and integers that holds the player's profile.
// A key holds one value; setting a string replaces an integer under the same key and back.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, long long value) = 0;
    // No value when the key is absent or holds the other kind.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<long long> GetInt(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The value exactly as stored, whatever its kind (a file written by another program may
    // hold a real number or binary data); none when the key is absent.
    virtual std::optional<StoredValue> GetStored(std::string_view key) const;
    // Stores such a value back unchanged, under any key.
    virtual void SetStored(std::string_view key, const StoredValue& value);

    // Every write between the two reaches the file together or not at all; a transaction
    // begun inside another joins it. Use StoreTransaction rather than calling these.
    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}

    // True while the player's progress is not reaching the file: writes it refused wait in
    // memory, or the profile lives in memory for this run.
    virtual bool IsProgressUnsaved() const { return false; }
    // True when another copy of the game owns the profile: this store is a copy of it in
    // memory, which nothing saves.
    virtual bool OwnedByAnotherCopy() const { return false; }

    // Moves written data into the main file; for start-up and exit, never inside a frame.
    virtual void Checkpoint() {}

    std::string GetString(std::string_view key, std::string_view fallback) const {
        auto v = GetString(key);
        return v ? *v : std::string(fallback);
    }
    long long GetInt(std::string_view key, long long fallback) const {
        auto v = GetInt(key);
        return v ? *v : fallback;
    }
};

}  // namespace prefs
