#include "street/Task.h"

bool Task::complete80() const {
    if (type != ::Tasks::Points) return completed();
    // The product is taken in single precision and truncated: a target of 25 needs 20.
    const auto needed = static_cast<std::int32_t>(static_cast<float>(objective) * 0.8f);
    return collected >= needed;
}
