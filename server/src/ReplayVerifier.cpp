/*
 * Decides whether a replay's claimed result is true by playing it again in a child process. Verify
 * does the cheap checks first (readable, has a result, same game and content), then Play writes
 * the text to a file, starts the program on it and reads its answer from a pipe. PlayInThisProcess
 * is the child's end of that pipe, so the line it prints and the pattern Play scans must change
 * together. Several threads may verify at once: the semaphore bounds the running children and the
 * atomic counter keeps their file names apart.
 */
#include "ReplayVerifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "app/App.h"
#include "app/GamePaths.h"
#include "app/Options.h"
#include "app/ReplaySession.h"
#include "platform/engine/Log.h"
#include "replay/ReplayText.h"
#include "street/GameController.h"

// POSIX leaves this declaration to the program; it hands the child the service's own environment.
extern char** environ;

namespace scores {

namespace {

using Status = ReplayVerifier::Verdict::Status;

std::string Describe(const replay::ReplayResult& r) {
    return fmt::format("{} with {} points, {} coins, {} experience, {} stars",
                       r.won ? "won" : "lost", r.points, r.coins, r.experience, r.stars);
}

}  // namespace

ReplayVerifier::ReplayVerifier(std::filesystem::path program, int workers, int seconds)
    : program_(std::move(program)), seconds_(seconds), slots_(workers) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gassy-scores-XXXXXX").string();
    // mkdtemp makes the folder and writes its real name over the X's in place, so the pattern must
    // be a writable string and is the folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for replays to check");
    folder_ = pattern;
    // The content the checks play with, found as the game finds it: the service's own
    // fingerprint must be of the same files.
    app::GamePaths::Resolve(program_.parent_path()).Apply();
    gameVersion_ = app::ReplaySession::GameVersion();
    contentHash_ = app::ReplaySession::ContentHash();
}

ReplayVerifier::~ReplayVerifier() {
    // The error_code overload does not throw on a file system error, which a destructor must not
    // let out.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

ReplayVerifier::Verdict ReplayVerifier::Verify(std::string_view text) {
    Verdict verdict;
    auto read = replay::ReplayText::Read(text);
    if (!read.replay) {
        verdict.status = Status::Malformed;
        verdict.reason = read.error;
        return verdict;
    }
    // From here on the verdict carries the replay whatever its status, so a caller may read it
    // after a Verified one without a check.
    verdict.replay = std::move(read.replay);
    const replay::Replay& r = *verdict.replay;
    if (!r.result) {
        verdict.status = Status::Malformed;
        verdict.reason = "replay: no result line to check";
        return verdict;
    }
    // Compared before playing: another build or other content could honestly come to another
    // result, which would look like a false claim.
    if (r.gameVersion != gameVersion_ || r.contentHash != contentHash_) {
        verdict.status = Status::Incompatible;
        verdict.reason = fmt::format(
            "replay: recorded by game {} with content {}; this service checks game {} with "
            "content {}",
            r.gameVersion, r.contentHash, gameVersion_, contentHash_);
        return verdict;
    }
    const auto played = Play(text, verdict.reason);
    if (!played) {
        verdict.status = Status::Failed;
        return verdict;
    }
    // Set for a mismatch too, where it differs from the claim.
    verdict.result = *played;
    if (*played != *r.result) {
        verdict.status = Status::Mismatch;
        verdict.reason = fmt::format("replay: the game came to {}, the replay claims {}",
                                     Describe(*played), Describe(*r.result));
        return verdict;
    }
    verdict.status = Status::Verified;
    return verdict;
}

std::optional<replay::ReplayResult> ReplayVerifier::Play(std::string_view text,
                                                         std::string& reason) {
    // Waits while all slots are taken. The time limit starts only after the child does, so waiting
    // here does not use it up.
    slots_.acquire();
    struct Release {
        std::counting_semaphore<1024>& slots;
        ~Release() { slots.release(); }
    } release{slots_};
    const auto file = folder_ / fmt::format("{}.replay", next_++);
    {
        // The inner block closes the stream, and so flushes it, before the child opens the file.
        std::ofstream out(file, std::ios::binary);
        out << text;
        if (!out) {
            reason = "replay: the service could not keep it to check";
            return std::nullopt;
        }
    }
    // Declared after the slot's guard and so destroyed before it: on every return below, the file
    // is gone before another check may start.
    struct Remove {
        std::filesystem::path file;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } remove{file};

    int pipe[2];
    // Close-on-exec keeps a child started by another thread at the same moment from inheriting
    // this pipe's write end, which would hold back the end of file. The dup2 copy on standard
    // output stays open in the child.
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        reason = "replay: the service could not start a check";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = program_.string(), path = file.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--verify"),
                               const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read below would never see the end of the
    // output.
    close(pipe[1]);
    if (spawned != 0) {
        close(pipe[0]);
        reason = "replay: the service could not start a check";
        return std::nullopt;
    }

    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds_);
    bool timedOut = false;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd fd{pipe[0], POLLIN, 0};
        // A timeout or an interrupted wait goes back to the deadline check at the top, which alone
        // ends the loop for lack of time.
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[512];
        const ssize_t got = read(pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        // Output beyond the cap is still read, though not kept, so the child does not block on a
        // full pipe.
        if (output.size() < 4096) output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe[0]);
    // Killed before the wait, which would otherwise last as long as the child does. The wait is
    // needed in either case, or the ended child would stay as a zombie.
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ++played_;
    if (timedOut) {
        reason = fmt::format("replay: not played to its end within {} s", seconds_);
        return std::nullopt;
    }
    // The last "played" line is the answer.
    std::istringstream lines(output);
    std::string line, answer;
    while (std::getline(lines, line))
        if (line.starts_with("played ")) answer = line;
    replay::ReplayResult result;
    char outcome[8] = {};
    // The width 7 leaves room for the terminator in outcome. "played won 1200 30 45 3" fills all
    // five fields; "played none" fills one and is told apart below, and an empty answer fills
    // none.
    if (std::sscanf(answer.c_str(), "played %7s %d %d %d %d", outcome, &result.points,
                    &result.coins, &result.experience, &result.stars) != 5) {
        reason = answer == "played none" ? "replay: the game comes to no result"
                                         : "replay: the check failed";
        return std::nullopt;
    }
    result.won = std::string_view(outcome) == "won";
    return result;
}

// Returns 0 even when the game has no result: Play ignores the exit status and goes by the printed
// line.
int ReplayVerifier::PlayInThisProcess(const std::filesystem::path& file) {
    engine::Log::SetEcho(false);
    app::Options options;
    options.replay = file;
    options.headless = true;
    // Its own result line goes out with the rest; the answer is the last line.
    app::App(options).Run();
    const auto result = app::ReplaySession::Booked();
    if (!result) {
        std::printf("played none\n");
    } else {
        std::printf("played %s %d %d %d %d\n", result->won ? "won" : "lost", result->points,
                    result->coins, result->experience, result->stars);
    }
    return 0;
}

}  // namespace scores
