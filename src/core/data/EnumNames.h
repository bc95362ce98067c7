#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Every game enumeration runs from 0 without gaps, so its names are one array indexed by
// value. The names leave the program as analytics text and are compared with button texts,
// which is why they live in one table per enumeration and nowhere else.
template <class E>
struct EnumNames;  // specialised next to each enumeration: static constexpr std::array names

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}

template <class E>
constexpr bool IsEnumValue(std::int64_t value) {
    return value >= 0 && value < static_cast<std::int64_t>(EnumCount<E>());
}

// The member's name; "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto v = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    return IsEnumValue<E>(v) ? EnumNames<E>::names[static_cast<std::size_t>(v)]
                             : std::string_view{};
}

// The member with exactly this name (case-sensitive).
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// "A, B or C": for error messages that say what was expected.
template <class E>
std::string EnumNameList() {
    std::string list;
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        if (i > 0) list += (i + 1 == EnumCount<E>()) ? " or " : ", ";
        list += EnumNames<E>::names[i];
    }
    return list;
}
