// A game killed in the middle of a change of progress keeps all of it or none of it: each
// named action (daily reward, purchase, coin video, booking) is one transaction of the
// store. Before, a daily reward was three writes, and a kill between them spent the day and
// paid nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/CoreFreshLaunch.h"
#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 12;
constexpr int kMaxSteps = 1000000;
constexpr int kStartCoins = 1000;
constexpr int kDailyRewardDays = 7;

// Step `n` of a run as a stamp, so that a stamp tells which step wrote it.
std::string StampOf(int n) {
    return "01.01.2026 " + std::to_string(10 + n / 3600 % 14) + ":" +
           std::to_string(10 + n / 60 % 50) + ":" + std::to_string(10 + n % 50);
}

// What the profile holds after a relaunch, as far as the named actions change it.
struct Snapshot {
    int coins = 0;
    int dailyDay = 0;
    std::string dailyStamp;
    int storeVideosLeft = 0;
    std::string storeStamp;
    int screenVideosLeft = 0;
    std::string screenStamp;
    int owned = 0;  // unlocked outfits of the selected character, effects and items
    int experience = 0;
    int levelScore = 0;
    int levelTask = 0;  // the objective of the level's first task record
};

Snapshot Read() {
    Snapshot s;
    s.coins = GameManager::PlayerCoins();
    s.dailyDay = Profile::DailyRewardCurrentDay();
    s.dailyStamp = Profile::DailyRewardsTimer();
    s.storeVideosLeft = Profile::GamestoreLimitsPerDay()[4];
    s.storeStamp = Profile::GameStoreRewardButtonTimer();
    s.screenVideosLeft = Profile::CustomScreenLimitsPerDay();
    s.screenStamp = Profile::CustomScreenRewardButtonTimer();
    const auto count = [&s](const auto& list) {
        for (const auto& entry : list) s.owned += entry.unlocked ? 1 : 0;
    };
    count(GameManager::GetCharacter(GameManager::GetSelectedCharacter()).outfits);
    count(GameManager::GetFartEffects());
    count(GameManager::GetStealthFartEffects());
    count(GameManager::GetSpecialItems());
    s.experience = GameManager::PlayerExperience();
    s.levelScore = GameManager::GetLevelScore(0, 0);
    const auto tasks = Profile::GetLevelTasks(0, 0);
    s.levelTask = tasks.empty() ? 0 : tasks.front().objective;
    return s;
}

// Every locked entry the shop sells, in shelf order.
std::vector<Progress::Purchase> LockedEntries() {
    std::vector<Progress::Purchase> locked;
    const auto add = [&locked](Progress::Shelf shelf, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i].unlocked) locked.push_back({shelf, static_cast<int>(i), 1});
    };
    add(Progress::Shelf::Outfit,
        GameManager::GetCharacter(GameManager::GetSelectedCharacter()).outfits);
    add(Progress::Shelf::FartEffect, GameManager::GetFartEffects());
    add(Progress::Shelf::StealthFartEffect, GameManager::GetStealthFartEffects());
    add(Progress::Shelf::SpecialItem, GameManager::GetSpecialItems());
    return locked;
}

// The shop as a new player finds it: only the first entry of each shelf owned.
void RelockShop() {
    const auto relock = [](auto list) {
        for (std::size_t i = 1; i < list.size(); ++i) list[i].unlocked = false;
        return list;
    };
    Profile::Character character = GameManager::GetCharacter(GameManager::GetSelectedCharacter());
    character.outfits = relock(character.outfits);
    GameManager::SetCharacter(character);
    Profile::SetFartEffects(relock(GameManager::GetFartEffects()));
    Profile::SetStealthFartEffects(relock(GameManager::GetStealthFartEffects()));
    Profile::SetSpecialItems(relock(GameManager::GetSpecialItems()));
}

void Nothing() {}

// The daily run starts again at day 1: seven claims before it is over.
void FirstDay() {
    Profile::SetDailyRewardCurrentDay(1);
}

// Coin videos of one place, one coin each; every one starts a window at its own stamp.
template <Progress::VideoPlace kPlace>
void WatchVideos(const testsupport::KilledChild::Report& report) {
    for (int i = 0; i < kMaxSteps; ++i) {
        const int next = GameManager::PlayerCoins() + 1;
        Progress::GrantVideoCoins({kPlace, 1, 4, StampOf(next)});
        report(i);
    }
}
template <int Snapshot::*kVideosLeft, std::string Snapshot::*kStamp>
int VideosBetween(const Snapshot& a, const Snapshot& b) {
    const int n = b.coins - a.coins;
    const bool whole = b.*kVideosLeft == std::max(0, a.*kVideosLeft - n) &&
                       b.*kStamp == (n ? StampOf(b.coins) : a.*kStamp);
    return whole ? n : -1;
}

struct KillCase {
    const char* name;
    void (*prepare)();  // before each kill, in the parent
    // Runs the action over and over until killed, reporting after each one has returned.
    void (*run)(const testsupport::KilledChild::Report& report);
    // How many actions got from `before` to `after`; -1 when `after` holds part of one.
    int (*actionsBetween)(const Snapshot& before, const Snapshot& after);
};

const KillCase kCases[] = {
    {"claim a daily reward", FirstDay,
     [](const auto& report) {
         for (int i = 0; Profile::DailyRewardCurrentDay() <= kDailyRewardDays; ++i) {
             Progress::ClaimDailyReward(1, StampOf(GameManager::PlayerCoins() + 1));
             report(i);
         }
     },
     [](const Snapshot& a, const Snapshot& b) {
         const int n = b.coins - a.coins;  // one coin each
         const bool whole =
             b.dailyDay == a.dailyDay + n && b.dailyStamp == (n ? StampOf(b.coins) : a.dailyStamp);
         return whole ? n : -1;
     }},
    {"buy an outfit, effect or item", RelockShop,
     [](const auto& report) {
         const auto locked = LockedEntries();
         for (std::size_t i = 0; i < locked.size(); ++i) {
             if (!Progress::Buy(locked[i])) _exit(5);
             report(static_cast<int>(i));
         }
     },
     [](const Snapshot& a, const Snapshot& b) {
         const int n = b.owned - a.owned;  // one coin each
         return b.coins == a.coins - n ? n : -1;
     }},
    {"grant a store video's coins", Nothing, WatchVideos<Progress::VideoPlace::GameStore>,
     VideosBetween<&Snapshot::storeVideosLeft, &Snapshot::storeStamp>},
    {"grant the character screen's video coins", Nothing,
     WatchVideos<Progress::VideoPlace::CharacterScreen>,
     VideosBetween<&Snapshot::screenVideosLeft, &Snapshot::screenStamp>},
    {"book a won game with its tasks", Nothing,
     [](const auto& report) {
         GameManager::SetGameType(GameType::Levels);
         for (int i = 0; i < kMaxSteps; ++i) {
             GameOutcome won;
             won.rating = 3;
             won.coins = 1;
             won.experience = 1;
             won.score = GameManager::PlayerExperience() + 1;
             const std::vector<profile::Task> tasks = {{0, won.score, 0}};
             Progress::BookGame(true, 0, 0, won, &tasks);
             report(i);
         }
     },
     [](const Snapshot& a, const Snapshot& b) {
         const int n = b.experience - a.experience;
         const bool whole =
             b.coins == a.coins + n &&
             (n == 0 || (b.levelScore == b.experience && b.levelTask == b.experience));
         return whole ? n : -1;
     }},
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressKillTest : public CoreFreshLaunch, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ProgressKillTest, AKillInsideTheActionKeepsAllOfItOrNothing) {
    const KillCase& c = GetParam();
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    LaunchOnFile(file);
    GameManager::SetPlayerCoins(kStartCoins);
    prefs::Preferences::ResetToMemory();
    std::mt19937 random(17);
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        LaunchOnFile(file);
        c.prepare();
        const Snapshot before = Read();
        prefs::Preferences::ResetToMemory();  // the child has the file to itself
        // Lands somewhere inside one of the next actions.
        const int reports = std::uniform_int_distribution<int>(1, 3)(random);
        const auto child = testsupport::KilledChild::Run(
            [&file, &c](const auto& report) {
                engine::Log::SetEcho(false);
                LaunchOnFile(file);
                c.run(report);
            },
            reports);
        ASSERT_TRUE(child.killed) << "the child stopped by itself, exit code " << child.exitCode;

        LaunchOnFile(file);
        const int actions = c.actionsBetween(before, Read());
        ASSERT_NE(actions, -1) << "a part of an action was kept";
        ASSERT_GE(actions, static_cast<int>(child.reported.size())) << "a finished action was lost";
        prefs::Preferences::ResetToMemory();
    }
}

INSTANTIATE_TEST_SUITE_P(NamedActions, ProgressKillTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

}  // namespace
