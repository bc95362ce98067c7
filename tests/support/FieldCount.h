#pragma once

#include <cstddef>
#include <utility>

namespace testsupport {

// Members of an aggregate, counted by how many initialisers it takes: a member table that
// compares its rows with this count fails when a member is added without a row.
struct AnyValue {
    template <class T>
    operator T() const;  // NOLINT: converts to every member type, never called
};
template <class T, class... Values>
constexpr std::size_t FieldCount() {
    if constexpr (requires { T{std::declval<Values>()..., AnyValue{}}; })
        return FieldCount<T, Values..., AnyValue>();
    else
        return sizeof...(Values);
}

}  // namespace testsupport
