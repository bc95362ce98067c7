#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

// The rule for display names on the shared leaderboard, the same in the game and in the
// service that checks them: 3 to 20 characters, letters of any script, digits, single
// inner spaces, '-', '_' and '.'; no control, invisible or direction-changing characters.
class PlayerName {
public:
    static constexpr std::size_t kMinLength = 3;  // characters (code points)
    static constexpr std::size_t kMaxLength = 20;
    // What is wrong with a name, for a screen to say in the player's language.
    enum class Fault { None, NotText, Characters, Spaces, Length };
    static Fault Check(std::string_view name);
    // Why the name cannot be used, in the service's words; empty when it can.
    static std::string Problem(std::string_view name);
};

}  // namespace sdk
