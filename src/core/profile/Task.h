#pragma once

#include <cstdint>

namespace profile {

// A level task as the player last completed it.
struct Task {
    std::int32_t type = 0;  // a Tasks value
    std::int32_t objective = 0;
    std::int32_t collected = 0;

    friend bool operator==(const Task&, const Task&) = default;
};

}  // namespace profile
