#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// One game of the balance tool, played by the game itself in a child process on its
// ordinary headless path (`--headless --demo --stats`), so the measured code is the played
// code; its figures are read from the stats line.
struct BalanceGame {
    enum class Player { Perfect, Human, Screen };
    static constexpr int kPlayers = 3;
    struct Outcome {
        bool ended = false;  // the game booked a result within the demo's frame limit
        bool won = false;
        bool caught = false;  // lost by farting with no car on the road (not by a burst)
        float seconds = 0;    // game time until the win or loss
        int points = 0, coins = 0, experience = 0, stars = 0;
        float cover = 0;  // share of the game time with a car on the road
        float held = 0;   // share of the game time with the fart button held
    };

    int chapter = 0;
    std::optional<int> level;  // none: the record game of the chapter's location
    Player player = Player::Perfect;
    std::uint32_t seed = 1;

    static const char* PlayerName(Player player);
    // Reads the stats line among the output; none when there is none.
    static std::optional<Outcome> Parse(std::string_view output);
    // Runs the game with `executable`; none when it could not be run or said nothing usable.
    std::optional<Outcome> Play(const std::filesystem::path& executable) const;
};

}  // namespace app
