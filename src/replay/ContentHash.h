#pragma once

#include <filesystem>
#include <string>

namespace replay {

// A fingerprint of the content a game is played with: two runs with the same hash play the
// same street from the same seed. Every file below the folder counts (name and bytes, in
// name order) but settings.json, which only says where services are.
class ContentHash {
public:
    // 16 lower-case hex digits; "0000000000000000" when the folder cannot be read.
    static std::string Of(const std::filesystem::path& folder);
};

}  // namespace replay
