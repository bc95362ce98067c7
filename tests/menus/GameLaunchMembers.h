/*
 * Builds a table in which each row can overwrite one piece of launch state with a recognisable
 * mark and later tell whether that mark is still there. A test calls DirtyAll, resets the launch,
 * then calls Stale, which walks the same table and returns the names of the rows whose check still
 * holds. The macros produce the common kinds of row from a name and a value, and the remaining
 * rows are written out by hand. The marks live at namespace scope or in function-local statics,
 * because both halves of a row must reach the same mark without passing it along.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "core/content/GameContent.h"
#include "menus/DailyRewardsController.h"
#include "menus/EditCharacterController.h"
#include "menus/SplashScreenImpl.h"
#include "menus/TimersHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentManager.h"
#include "services/MonetizationController.h"
#include "services/SaveStatusIndicator.h"
#include "services/SoundStatusNotice.h"
#include "street/AutoPlayer.h"
#include "street/ResultPanel.h"
#include "support/FieldCount.h"
#include "tutorial/TutorialController.h"

// Every member of the game's launch state, reached through the name the game's code uses,
// with a value no new launch holds: `dirty` leaves that value behind as a long run would,
// `stale` tells whether it is still there.
namespace launchmembers {

using testsupport::FieldCount;

// Ties a row to one part of the state, so that GameLaunchTest can count the rows of that part and
// compare the count with the part's number of fields. A new part needs an enumerator here, its
// rows in All and a case in that test.
enum class Group {
    gameManager,
    profile,
    content,
    monetizationController,
    saveStatusIndicator,
    soundStatusNotice,
    autoPlayer,
    resultPanel,
    tutorialController,
    editCharacterController,
    dailyRewardsController,
    timersHelper,
    splashScreenImpl,
    finishedGames,
};

// A row holds plain function pointers, to which only lambdas without captures convert. That is why
// the marks are constants or come from functions such as StaleHolder, and are not captured.
struct Member {
    const char* name;
    Group group;
    // Writes into the live state, so it has to run before the reset under test.
    void (*dirty)();
    // Must be true straight after dirty and false on a new launch; a check that is always false
    // would make the reset look complete.
    bool (*stale)();
};

// Shared by the text rows, which write it and then compare against it, so it must differ from what
// a reset leaves in those members.
inline const std::string kStaleText = "StaleOfTheLastRun";
inline const engine::DeviceClock::LocalTime kStaleTime =
    engine::DeviceClock::At(2001, 2, 3, 4, 5, 6);

// Stale objects live on a hidden object, whose components get no hooks; it is made again
// when a world reset took the last one. Handles are compared, never pointers.
inline engine::GameObject& StaleHolder() {
    // The Ref becomes empty when its object is destroyed, so it can outlive a world that a plain
    // pointer or reference would be left dangling into.
    static engine::Ref<engine::GameObject> holder;
    if (!holder) {
        holder = &engine::GameObject::Create("StaleOfTheLastRun");
        holder->SetActive(false);
    }
    return *holder;
}
// Gives one default-built object per type, made on first use and held by the static pointer. A
// list row pushes this pointer and Holds searches for the same one, so the mark is the object's
// identity and not its contents.
template <class T>
const std::shared_ptr<T>& StaleAsset() {
    static const auto asset = std::make_shared<T>();
    return asset;
}
// Compares shared pointers, thus addresses. Other entries in the list do not count: a list with
// three real assets is reported only if the marked one is among them.
template <class T>
bool Holds(const std::vector<std::shared_ptr<const T>>& list) {
    return std::find(list.begin(), list.end(), StaleAsset<T>()) != list.end();
}

// clang-format off
#define GS_VALUE(group, name, value) \
    Member{#name, Group::group, [] { name = value; }, [] { return name == value; }}
// The mark is true, so this suits only flags that are false on a new launch. A flag that starts as
// true needs GS_VALUE with false, as the records' `changed` does.
#define GS_FLAG(group, name) GS_VALUE(group, name, true)
// Appends and leaves earlier entries in place, so the row works on an empty list and on a filled
// one.
#define GS_LIST(group, name, type) \
    Member{#name, Group::group, [] { name.push_back(StaleAsset<type>()); }, \
           [] { return Holds<type>(name); }}
// Emplaces a default-built value and then asks only whether there is one. Whatever the member
// holds counts as stale, so the reset has to leave it empty.
#define GS_SET(group, name) \
    Member{#name, Group::group, [] { name.emplace(); }, [] { return name.has_value(); }}
// One profile record's cache: the record read, the store and text last written, and the
// flag that a save is due (false only right after a save).
#define GS_RECORD(field, type) \
    GS_SET(profile, GameLaunch::state.profile.field.record), \
    GS_VALUE(profile, GameLaunch::state.profile.field.store, std::optional<unsigned>(4321)), \
    GS_VALUE(profile, GameLaunch::state.profile.field.text, kStaleText), \
    GS_VALUE(profile, GameLaunch::state.profile.field.changed, false)
// clang-format on

inline const std::vector<Member>& All() {
    // The number of rows in a group must equal the number of fields in its part of the state: each
    // GS_RECORD stands for four rows, so the four records give 16 for the profile. A value with
    // commas inside braces, like the Vec3, needs its own parentheses, or the preprocessor splits
    // it into several macro arguments.
    static const std::vector<Member> members = {
        GS_LIST(gameManager, GameManager::chapters, ChapterData),
        GS_LIST(gameManager, GameManager::fartEffects, FartEffectData),
        GS_LIST(gameManager, GameManager::stealthFartEffects, StealthFartEffectData),
        GS_LIST(gameManager, GameManager::specialItems, SpecialItemData),
        GS_LIST(gameManager, GameManager::characters, CharacterData),
        GS_LIST(gameManager, GameManager::opponentsWithReaction, CharacterData),
        GS_VALUE(gameManager, GameManager::fartPoint, (engine::Vec3{4321, 4321, 4321})),
        GS_FLAG(gameManager, GameManager::CharacterSwitched),
        GS_FLAG(gameManager, GameManager::UpdateOutfit),
        GS_FLAG(gameManager, GameManager::isCustomiseScreen),
        GS_VALUE(gameManager, GameManager::outfitToTry, Profile::OutfitType::Outfit3),
        GS_VALUE(gameManager, GameManager::PreviousScore, 4321),
        GS_FLAG(gameManager, GameManager::isConnectedToProfileServices),

        GS_RECORD(main, MainData),
        GS_RECORD(player, PlayerData),
        GS_RECORD(limits, LimitsData),
        GS_RECORD(timers, TimersData),

        Member{"Content", Group::content,
               [] { Content::Install(std::make_shared<const GameContent>()); },
               [] { return Content::IsLoaded(); }},

        GS_VALUE(monetizationController, MonetizationController::appKey, kStaleText),
        Member{"MonetizationController::consentManager", Group::monetizationController,
               [] { MonetizationController::consentManager = &sdk::ConsentManager::getInstance(); },
               [] { return MonetizationController::consentManager != nullptr; }},
        Member{"MonetizationController::consentForm", Group::monetizationController,
               [] {
                   // The form is a new object owned by the state, while the row above stores the
                   // address of a shared instance. For both, being non-null is what counts as
                   // stale.
                   MonetizationController::consentForm =
                       std::make_unique<sdk::ConsentForm>(nullptr);
               },
               [] { return MonetizationController::consentForm != nullptr; }},

        Member{"SaveStatusIndicator's banner", Group::saveStatusIndicator,
               [] { GameLaunch::state.saveStatusIndicator.shown = &StaleHolder(); },
               [] { return SaveStatusIndicator::Current() == &StaleHolder(); }},
        Member{"SoundStatusNotice's banner", Group::soundStatusNotice,
               [] { GameLaunch::state.soundStatusNotice.shown = &StaleHolder(); },
               [] { return SoundStatusNotice::Current() == &StaleHolder(); }},

        GS_FLAG(autoPlayer, AutoPlayer::enabled),
        GS_VALUE(autoPlayer, AutoPlayer::style, AutoPlayer::Style::HumanLike),
        Member{"AutoPlayer::stats", Group::autoPlayer, [] { AutoPlayer::stats.playSeconds = 4321; },
               [] { return AutoPlayer::stats.playSeconds == 4321; }},

        GS_VALUE(resultPanel, ResultPanel::leaderboardId, kStaleText),

        Member{"TutorialController::Steps", Group::tutorialController,
               [] { TutorialController::Steps()[4321] = nullptr; },
               [] { return TutorialController::Steps().contains(4321); }},

        GS_VALUE(editCharacterController, ChooseCharacter::EditCharacterController::_selectedOutfit,
                 Profile::OutfitType::Outfit3),
        GS_VALUE(editCharacterController, ChooseCharacter::EditCharacterController::_selectedFart,
                 Profile::FartType::Fart3),
        GS_VALUE(editCharacterController,
                 ChooseCharacter::EditCharacterController::_selectedStealthFart,
                 Profile::StealthFartType::StealthFart3),

        GS_FLAG(dailyRewardsController, DailyRewardsController::panelShowed),

        GS_VALUE(timersHelper, TimersHelper::timeNow, kStaleTime),
        GS_VALUE(timersHelper, TimersHelper::lastStamp, kStaleTime),
        GS_VALUE(timersHelper, TimersHelper::countdown, kStaleText),
        Member{"TimersHelper: stamps reported unreadable", Group::timersHelper,
               [] { GameLaunch::state.timersHelper.warned.insert(kStaleText); },
               [] { return GameLaunch::state.timersHelper.warned.contains(kStaleText); }},

        Member{"SplashScreenImpl::instance", Group::splashScreenImpl,
               [] { SplashScreenImpl::instance = &StaleHolder().AddComponent<SplashScreenImpl>(); },
               [] { return static_cast<bool>(SplashScreenImpl::instance); }},
        GS_FLAG(splashScreenImpl, SplashScreenImpl::initialize),
        GS_FLAG(splashScreenImpl, SplashScreenImpl::checkAnswered),
        GS_VALUE(splashScreenImpl, SplashScreenImpl::checkStatus, 4321),

        Member{"FinishedGames' recorder", Group::finishedGames,
               [] {
                   // A stored lambda offers nothing to compare it with, so this row and the
                   // listener's only ask whether some function is set.
                   FinishedGames::SetRecorder(
                       [] { return FinishedGameReplay{.replay = kStaleText}; });
               },
               [] { return static_cast<bool>(GameLaunch::state.finishedGames.recorder); }},
        Member{"FinishedGames' listener", Group::finishedGames,
               [] { FinishedGames::SetListener([](const FinishedGameReplay&) {}); },
               [] { return static_cast<bool>(GameLaunch::state.finishedGames.listener); }},
        Member{
            "FinishedGames::Last", Group::finishedGames,
            [] { GameLaunch::state.finishedGames.last = FinishedGameReplay{.replay = kStaleText}; },
            [] { return FinishedGames::Last().has_value(); }},
    };
    return members;
}
#undef GS_VALUE
#undef GS_FLAG
#undef GS_LIST
#undef GS_SET
#undef GS_RECORD

// Runs the rows in table order on the same live state, so no row may undo the mark of an earlier
// one. GameLaunchTest checks this by expecting Stale to list the whole table directly afterwards.
inline void DirtyAll() {
    for (const Member& member : All()) member.dirty();
}

// The names of the members that still hold the last run's value.
inline std::vector<std::string> Stale() {
    // Names are collected, not just counted, so that a failed comparison prints which members
    // survived.
    std::vector<std::string> names;
    for (const Member& member : All()) {
        if (member.stale()) names.emplace_back(member.name);
    }
    return names;
}

}  // namespace launchmembers
