/*
 * Builds the exception's message, such as "GameManager::GetChapter: index 9 is outside a list of 8
 * entries".
 */
#include "core/ArgumentOutOfRange.h"

ArgumentOutOfRange::ArgumentOutOfRange(std::string_view operation, std::int64_t index,
                                       std::size_t size)
    : std::out_of_range(std::string(operation) + ": index " + std::to_string(index) +
                        " is outside a list of " + std::to_string(size) + " entries") {}
