#pragma once

#include <stdexcept>

// Content that cannot be used: a missing or malformed file, a field of the wrong form, or a
// name that resolves to nothing. The message names the file, the field and what was expected.
// Start-up stops on it; nothing later has to cope with half-loaded content.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
