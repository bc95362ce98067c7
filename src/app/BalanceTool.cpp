/*
 * Plays many games of the loaded content in parallel and turns their outcomes into an exit code.
 * Run loads the content, picks the seeds, and has Games list what to play and PlayAll fill a
 * vector of outcomes with the same indices. Check mode then judges that list game by game, while
 * the full mode folds neighbouring games into report rows, judges these against the goals and
 * writes the files. The order made by Games matters twice: outcomes are matched by index, and rows
 * are cut wherever the group changes.
 */
#include "app/BalanceTool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "app/BalanceChart.h"
#include "app/BalanceGoals.h"
#include "app/BalanceProgress.h"
#include "app/BalanceReport.h"
#include "core/content/Content.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/Log.h"
#include "scenes/SceneContent.h"

namespace app {

namespace {

// The seed is left out on purpose, since games that differ only in seed share one report row. Two
// games without a level compare equal, so a chapter's record games group together too.
bool SameGroup(const BalanceGame& a, const BalanceGame& b) {
    return a.chapter == b.chapter && a.level == b.level && a.player == b.player;
}

// Empty when written, else why not.
std::string WriteText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the line ends exactly as the text has them.
    std::ofstream out(file, std::ios::binary);
    if (!out) return std::strerror(errno);
    out << text;
    // Closing flushes the buffer, so a failure that shows only then, such as a full disk, is still
    // seen by the test below.
    out.close();
    return out ? std::string() : std::string("the write failed");
}

// Draws from the same range that --seed-base accepts, so a base printed by one run can be given
// back to repeat it.
std::uint32_t NewSeedBase() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint32_t>(0, kLastBalanceSeedBase)(device);
}

}  // namespace

int BalanceTool::Threads() const {
    if (options_.threads > 0) return options_.threads;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1. A
    // machine with 16 cores gets 6, while a count given in the options is used as it is.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostThreadsByDefault);
}

// Seeds vary fastest, then player, then level, then chapter, so the games of one group lie side by
// side as Run needs. With 20 seeds, a chapter of 4 playable levels gives (4 + 1) * 3 * 20 = 300
// games, or 4 * 20 = 80 with --check.
std::vector<BalanceGame> BalanceTool::Games(std::uint32_t seedBase) const {
    std::vector<BalanceGame> games;
    const auto& chapters = Content::Get().chapters;
    for (int c = 0; c < static_cast<int>(chapters.size()); ++c) {
        std::vector<std::optional<int>> levels;
        const auto& chapterLevels = chapters[c]->levels;
        for (int l = 0; l < static_cast<int>(chapterLevels.size()); ++l) {
            // The tutorial level is played through its steps, not by the built-in players.
            if (chapterLevels[l] && chapterLevels[l]->tutorialType == ::TutorialType::None) {
                levels.emplace_back(l);
            }
        }
        // An entry without a level stands for the chapter's record game, which has no place in a
        // check of levels.
        if (!options_.check) levels.emplace_back(std::nullopt);
        for (const auto& level : levels) {
            for (const auto player : {BalanceGame::Player::Perfect, BalanceGame::Player::Human,
                                      BalanceGame::Player::Screen}) {
                if (options_.check && player != BalanceGame::Player::Perfect) continue;
                for (int s = 0; s < options_.seeds; ++s) {
                    // Each level and player gets the same run of seeds, so their results can be
                    // compared like for like.
                    games.push_back({c, level, player, seedBase + static_cast<std::uint32_t>(s)});
                }
            }
        }
    }
    return games;
}

std::vector<std::optional<BalanceGame::Outcome>> BalanceTool::PlayAll(
    const std::filesystem::path& executable, const std::vector<BalanceGame>& games) const {
    // Sized up front so that the vector never moves while threads write to it. An entry stays
    // empty until its game has given an outcome.
    std::vector<std::optional<BalanceGame::Outcome>> outcomes(games.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex printing;
    const int threads = Threads();
    const BalanceProgress progress(games.size(), threads, isatty(STDERR_FILENO) == 1);
    auto work = [&] {
        // The atomic counter hands each index to exactly one thread. A thread that finishes early
        // simply takes the next game, so long games do not hold up the others.
        for (std::size_t i = next++; i < games.size(); i = next++) {
            // Needs no lock, because no other thread touches this element.
            outcomes[i] = games[i].Play(executable);
            const std::lock_guard lock(printing);
            // The count goes up under the lock, so the lines appear in rising order even when
            // games finish together.
            const std::string line = progress.After(++done);
            std::fputs(line.c_str(), stderr);
            std::fflush(stderr);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    // The threads use this function's locals by reference, so all must have ended before it
    // returns.
    for (auto& thread : pool) thread.join();
    return outcomes;
}

int BalanceTool::Check(const std::vector<BalanceGame>& games,
                       const std::vector<std::optional<BalanceGame::Outcome>>& outcomes) const {
    int failures = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto& o = outcomes[i];
        // A game passes only when it was played, won, and won in time; a win at exactly
        // kCheckSeconds still counts.
        if (o && o->won && o->seconds <= kCheckSeconds) continue;
        ++failures;
        const std::string what =
            !o ? "could not be played"
               : (o->won ? fmt::format("was won only after {:.0f} s", o->seconds)
                         : (o->ended ? fmt::format("was lost after {:.0f} s", o->seconds)
                                     : std::string("did not end")));
        std::printf("check: chapter %d level %d seed %u %s\n", games[i].chapter,
                    games[i].level.value_or(-1), games[i].seed, what.c_str());
    }
    std::printf("check: %zu games, %d not won within %.0f s of game time\n", games.size(), failures,
                kCheckSeconds);
    return failures == 0 ? 0 : 1;
}

bool BalanceTool::WriteFiles(const std::filesystem::path& folder, const BalanceReport& report,
                             const std::vector<std::string>& notes, std::string& said) {
    std::error_code error;
    // An existing folder is no error here. After a real error both files are still tried, and each
    // adds its own line to `said`.
    std::filesystem::create_directories(folder, error);
    if (error) {
        said += fmt::format("balance: could not make the folder {}: {}\n", folder.string(),
                            error.message());
    }
    const auto csv = folder / "balance.csv";
    const auto chart = folder / "balance.png";
    const std::string csvError = WriteText(csv, report.Csv(notes));
    const bool wroteChart = backend::OffscreenBackend::SavePicture(
        BalanceChart::Draw(report), BalanceChart::kWidth, BalanceChart::kHeight, chart);
    said += csvError.empty() ? fmt::format("balance: table written to {}\n", csv.string())
                             : fmt::format("balance: could not write the table to {}: {}\n",
                                           csv.string(), csvError);
    said += wroteChart ? fmt::format("balance: chart written to {}\n", chart.string())
                       : fmt::format("balance: could not write the chart to {}\n", chart.string());
    // Both writes have been tried by now, so a failed table does not cost the chart.
    return csvError.empty() && wroteChart;
}

int BalanceTool::Run() {
    std::error_code error;
    // Linux's link to the running binary; PlayAll hands the resolved path to each game's Play.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "gassy-street: --balance: the game's own executable is not found\n");
        return 1;
    }
    scenes::SceneContent::Load(engine::ContentFolder::Get());
    // Must come before Games, which reads the chapters from Content.
    if (!Content::LoadAtStartUp(engine::ContentFolder::Get())) return 1;

    const std::uint32_t seedBase = options_.seedBase.value_or(NewSeedBase());
    // The last seed is included: base 100 with 20 seeds reads "seeds 100 to 119".
    const std::string seeds =
        fmt::format("seeds {} to {} (--seed-base {} plays them again)", seedBase,
                    seedBase + static_cast<std::uint32_t>(options_.seeds - 1), seedBase);
    std::printf("%s: %s\n", options_.check ? "check" : "balance", seeds.c_str());
    // Flushed before the long part, so the seeds are known even if the run is broken off.
    std::fflush(stdout);
    const std::vector<BalanceGame> games = Games(seedBase);
    const auto outcomes = PlayAll(executable, games);
    if (options_.check) return Check(games, outcomes);

    BalanceReport report;
    const auto& chapters = Content::Get().chapters;
    for (std::size_t begin = 0; begin < games.size();) {
        std::size_t end = begin;
        std::vector<BalanceGame::Outcome> group;
        // The first comparison is of a game with itself, so `end` moves on at least once and the
        // outer loop comes to an end.
        while (end < games.size() && SameGroup(games[begin], games[end])) {
            // Games that could not run are left out of the summary and counted in `failed`
            // instead. A group can therefore be empty and still get its row.
            if (outcomes[end]) group.push_back(*outcomes[end]);
            ++end;
        }
        report.Add(BalanceReport::Summarise(games[begin],
                                            chapters[games[begin].chapter]->chapterName, group));
        begin = end;
    }
    const auto verdicts = BalanceGoals::Judge(report);
    std::vector<std::string> notes;
    for (const auto& verdict : verdicts) notes.push_back(verdict.Note());

    std::fputs(report.Table(notes).c_str(), stdout);
    std::fputs(report.CoverTable().c_str(), stdout);
    const auto failed =
        static_cast<std::size_t>(std::count(outcomes.begin(), outcomes.end(), std::nullopt));
    std::printf("\nbalance: %zu games, %s; %zu could not run\n", games.size(), seeds.c_str(),
                failed);
    std::fputs(BalanceGoals::Summary(report, verdicts).c_str(), stdout);
    std::string said;
    const bool wrote = WriteFiles(options_.out.value_or("."), report, notes, said);
    std::fputs(said.c_str(), stdout);
    // Success takes all three: files written, no game that failed to run, and all goals met.
    return wrote && failed == 0 && BalanceGoals::AllMet(verdicts) ? 0 : 1;
}

}  // namespace app
