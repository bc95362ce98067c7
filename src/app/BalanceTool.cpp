#include "app/BalanceTool.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "app/BalanceChart.h"
#include "app/BalanceReport.h"
#include "core/content/Content.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/Log.h"
#include "scenes/SceneContent.h"

namespace app {

namespace {

bool SameGroup(const BalanceGame& a, const BalanceGame& b) {
    return a.chapter == b.chapter && a.level == b.level && a.player == b.player;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int BalanceTool::Threads() const {
    if (options_.threads > 0) return options_.threads;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostThreadsByDefault);
}

std::vector<BalanceGame> BalanceTool::Games() const {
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
        if (!options_.check) levels.emplace_back(std::nullopt);
        for (const auto& level : levels) {
            for (const auto player : {BalanceGame::Player::Perfect, BalanceGame::Player::Human,
                                      BalanceGame::Player::Screen}) {
                if (options_.check && player != BalanceGame::Player::Perfect) continue;
                for (int seed = 1; seed <= options_.seeds; ++seed) {
                    games.push_back({c, level, player, static_cast<std::uint32_t>(seed)});
                }
            }
        }
    }
    return games;
}

std::vector<std::optional<BalanceGame::Outcome>> BalanceTool::PlayAll(
    const std::filesystem::path& executable, const std::vector<BalanceGame>& games) const {
    std::vector<std::optional<BalanceGame::Outcome>> outcomes(games.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex progress;
    const int threads = Threads();
    auto work = [&] {
        for (std::size_t i = next++; i < games.size(); i = next++) {
            outcomes[i] = games[i].Play(executable);
            const std::size_t finished = ++done;
            const std::lock_guard lock(progress);
            std::fprintf(stderr, "\rbalance: %zu/%zu games (%d at once)%s", finished, games.size(),
                         threads, finished == games.size() ? "\n" : "");
            std::fflush(stderr);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    return outcomes;
}

int BalanceTool::Check(const std::vector<BalanceGame>& games,
                       const std::vector<std::optional<BalanceGame::Outcome>>& outcomes) const {
    int failures = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto& o = outcomes[i];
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

int BalanceTool::Run() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "gassy-street: --balance: the game's own executable is not found\n");
        return 1;
    }
    const auto folder = options_.out.value_or(executable.parent_path());
    std::filesystem::create_directories(folder, error);
    scenes::SceneContent::Load(engine::ContentFolder::Get());
    if (!Content::LoadAtStartUp(engine::ContentFolder::Get())) return 1;

    const std::vector<BalanceGame> games = Games();
    const auto outcomes = PlayAll(executable, games);
    if (options_.check) return Check(games, outcomes);

    BalanceReport report;
    const auto& chapters = Content::Get().chapters;
    for (std::size_t begin = 0; begin < games.size();) {
        std::size_t end = begin;
        std::vector<BalanceGame::Outcome> group;
        while (end < games.size() && SameGroup(games[begin], games[end])) {
            if (outcomes[end]) group.push_back(*outcomes[end]);
            ++end;
        }
        report.Add(BalanceReport::Summarise(games[begin],
                                            chapters[games[begin].chapter]->chapterName, group));
        begin = end;
    }

    std::fputs(report.Table().c_str(), stdout);
    std::fputs(report.CoverTable().c_str(), stdout);
    const auto csv = folder / "balance.csv";
    const auto chart = folder / "balance.png";
    const bool wroteCsv = WriteText(csv, report.Csv());
    const bool wroteChart = backend::OffscreenBackend::SavePicture(
        BalanceChart::Draw(report), BalanceChart::kWidth, BalanceChart::kHeight, chart);
    const auto failed =
        static_cast<std::size_t>(std::count(outcomes.begin(), outcomes.end(), std::nullopt));
    std::printf("\nbalance: %zu games (%d seeds), %zu could not run; table in %s, chart in %s\n",
                games.size(), options_.seeds, failed, csv.string().c_str(), chart.string().c_str());
    return wroteCsv && wroteChart && failed == 0 ? 0 : 1;
}

}  // namespace app
