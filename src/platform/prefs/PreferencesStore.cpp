#include "platform/prefs/PreferencesStore.h"

#include <charconv>

namespace prefs {

std::optional<StoredValue> PreferencesStore::GetStored(std::string_view key) const {
    if (auto text = GetString(key)) return StoredValue{StoredValue::Kind::Text, std::move(*text)};
    if (auto number = GetInt(key))
        return StoredValue{StoredValue::Kind::Integer, std::to_string(*number)};
    return std::nullopt;
}

void PreferencesStore::SetStored(std::string_view key, const StoredValue& value) {
    if (value.kind == StoredValue::Kind::Integer) {
        long long number = 0;
        std::from_chars(value.bytes.data(), value.bytes.data() + value.bytes.size(), number);
        return SetInt(key, number);
    }
    // A store of texts and integers keeps the other kinds' bytes as text.
    SetString(key, value.bytes);
}

}  // namespace prefs
