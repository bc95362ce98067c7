/*
 * Runs one game in a child process and turns its printed figures into an Outcome. Play builds the
 * command line, spawns the executable with its standard output on a pipe, reads that to the end,
 * waits for the exit and hands the text to Parse, which picks the stats line apart with Field and
 * Read. A failed spawn, a bad exit or an unreadable figure yields nullopt, not a partly filled
 * result.
 */
#include "app/BalanceGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <vector>

extern char** environ;

namespace app {

namespace {

// The value after "key=" in the stats line, as text.
std::string_view Field(std::string_view line, std::string_view key) {
    // The leading space makes a key match only from its start, so "coins" is not found inside a
    // longer key ending in it; the first field needs that space too.
    std::string needle = " ";
    needle += key;
    needle += '=';
    const auto at = line.find(needle);
    if (at == std::string_view::npos) return {};
    const auto begin = at + needle.size();
    const auto end = line.find(' ', begin);
    return line.substr(begin, end == std::string_view::npos ? end : end - begin);
}

template <class Number>
bool Read(std::string_view line, std::string_view key, Number& value) {
    const std::string_view text = Field(line, key);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5" read as an int stops at the point and fails.
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

const char* BalanceGame::PlayerName(Player player) {
    constexpr const char* kNames[kPlayers] = {"perfect", "human", "screen"};
    return kNames[static_cast<int>(player)];
}

std::optional<BalanceGame::Outcome> BalanceGame::Parse(std::string_view output) {
    constexpr std::string_view kPrefix = "stats:";
    const auto at = output.find(kPrefix);
    if (at == std::string_view::npos) return std::nullopt;
    auto line = output.substr(at + kPrefix.size());
    line = line.substr(0, line.find('\n'));
    Outcome o;
    const std::string_view result = Field(line, "result");
    if (result != "won" && result != "lost" && result != "none") return std::nullopt;
    // "none" is still a valid result: the outcome is returned, but as neither ended nor won.
    o.ended = result != "none";
    o.won = result == "won";
    const bool read = Read(line, "seconds", o.seconds) && Read(line, "points", o.points) &&
                      Read(line, "coins", o.coins) && Read(line, "experience", o.experience) &&
                      Read(line, "stars", o.stars) && Read(line, "cover", o.cover) &&
                      Read(line, "held", o.held);
    if (!read) return std::nullopt;
    o.caught = Field(line, "lost-by") == "caught";
    return o;
}

std::optional<BalanceGame::Outcome> BalanceGame::Play(
    const std::filesystem::path& executable) const {
    std::vector<std::string> args = {
        executable.string(), "--headless",           "--demo", "--stats",
        "--player",          PlayerName(player),     "--seed", std::to_string(seed),
        "--chapter",         std::to_string(chapter)};
    if (level) {
        args.insert(args.end(), {"--game-type", "Levels", "--level", std::to_string(*level)});
    } else {
        args.insert(args.end(), {"--game-type", "Record"});
    }
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    // Close-on-exec, so the games started by other threads do not hold this pipe open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end must be copied to standard output before the originals are closed. The copy
    // does not inherit close-on-exec, so it stays open in the game.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's own write end still open, the read loop below would never see the end of
    // the output.
    close(pipeEnds[1]);
    std::string output;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t got = 0;
        // Reading comes before waitpid, since a child with more output than the pipe holds would
        // block and never exit.
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    // A game that was killed or exits with an error is dropped, even if it printed a stats line.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Parse(output);
}

}  // namespace app
