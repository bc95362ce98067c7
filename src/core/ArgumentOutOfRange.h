#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An index outside a profile or facade list. Nobody catches it: the caller's operation is
// abandoned, as a programming error should be.
class ArgumentOutOfRange : public std::out_of_range {
public:
    ArgumentOutOfRange(std::string_view operation, std::int64_t index, std::size_t size);
};

// list[index], or ArgumentOutOfRange naming the operation.
template <class List>
auto& CheckedAt(List& list, std::int64_t index, std::string_view operation) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ArgumentOutOfRange(operation, index, list.size());
    return list[static_cast<std::size_t>(index)];
}
