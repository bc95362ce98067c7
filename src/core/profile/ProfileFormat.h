#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// The format of the stored profile records, kept under a key of its own beside them. A
// profile without it was written before the key existed, in the same format as version 1.
// A build that changes the format raises kVersion and migrates older texts in Migrate().
class ProfileFormat {
public:
    static constexpr std::string_view kKey = "ProfileVersion";
    static constexpr std::int64_t kVersion = 1;

    // Runs before the records are read: brings stored texts of an older format up to this
    // one and stores this build's version. A newer version is left as it is (with one line):
    // this build reads what it knows and a later build still finds its own version.
    static void Migrate();
};

}  // namespace profile
