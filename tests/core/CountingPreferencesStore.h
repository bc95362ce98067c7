/*
 * Passes every call on to a wrapped memory store and notes each string write on the way, so a test
 * can tell how often a key was written.
 */
#pragma once

#include <map>
#include <string>

#include "platform/prefs/MemoryPreferencesStore.h"

// An in-memory store that counts the string writes per key.
class CountingPreferencesStore final : public prefs::PreferencesStore {
public:
    void SetString(std::string_view key, std::string_view value) override {
        // Counts every call, even one that writes the value already stored.
        ++writes[std::string(key)];
        inner.SetString(key, value);
    }
    void SetInt(std::string_view key, long long value) override { inner.SetInt(key, value); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return inner.GetString(key);
    }
    std::optional<long long> GetInt(std::string_view key) const override {
        return inner.GetInt(key);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }

    // Uses find because operator[] would add an entry and cannot be called on a const map.
    int Writes(const std::string& key) const {
        auto it = writes.find(key);
        return it == writes.end() ? 0 : it->second;
    }

    // Deleting keys leaves these counts as they are.
    std::map<std::string, int> writes;
    prefs::MemoryPreferencesStore inner;
};
