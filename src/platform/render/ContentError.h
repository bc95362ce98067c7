#pragma once

#include <stdexcept>

namespace render {

// A content file that does not describe what it should; the message names the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace render
