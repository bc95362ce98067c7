#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/FinishedGames.h"
#include "core/ResettableAtomic.h"
#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "core/data/CharacterData.h"
#include "core/data/FartEffectData.h"
#include "core/data/SpecialItemData.h"
#include "core/data/StealthFartEffectData.h"
#include "core/profile/LimitsData.h"
#include "core/profile/MainData.h"
#include "core/profile/PlayerData.h"
#include "core/profile/ProfileEnums.h"
#include "core/profile/TimersData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentManager.h"

struct GameContent;
class ITutorialStep;
class SplashScreenImpl;

// How the built-in player plays, and what its game came to, for the balance tool's figures.
enum class AutoPlayStyle { Perfect, HumanLike, ScreenOnly };
struct AutoPlayStats {
    float playSeconds = 0;     // game time from the end of loading to the win or loss
    float coveredSeconds = 0;  // of which a car was on the road
    float heldSeconds = 0;     // of which the fart button was held
    bool burst = false;        // the game was lost because the fart bar burst (not caught)
};

// Everything of the game that outlives a scene, in one place: the catalogues, the flags
// passed between screens, the profile's records in memory, the consent flow, the reward
// timers' last answers. The classes keep their own names for these values
// (GameManager::chapters, TimersHelper::countdown, ...) as references into `state`. Every
// member starts at its launch value, and Reset() puts the whole state back at once, so a
// value added here can never be missed by the reset. The street's own state is in
// StreetGame and ends with each street.
class GameLaunch {
public:
    struct GameManagerState {
        std::vector<AssetRef<ChapterData>> chapters;  // index = chapter index
        std::vector<AssetRef<FartEffectData>> fartEffects;
        std::vector<AssetRef<StealthFartEffectData>> stealthFartEffects;
        std::vector<AssetRef<SpecialItemData>> specialItems;
        std::vector<AssetRef<CharacterData>> characters;  // index = character type
        std::vector<AssetRef<CharacterData>> opponentsWithReaction;
        engine::Vec3 fartPoint;
        bool CharacterSwitched = false;
        bool UpdateOutfit = false;
        bool isCustomiseScreen = false;
        profile::OutfitType outfitToTry = profile::OutfitType::None;
        std::int32_t PreviousScore = 0;
        // Set by the sign-in answer, which may arrive on another thread.
        ResettableAtomic<bool> isConnectedToProfileServices = false;
    };

    // One profile record in memory, and what this run last wrote for it and to which store:
    // the same text is not written twice in a row. `changed` is raised whenever the record
    // in memory is reached, since a setter may change it; only a save lowers it.
    template <class Record>
    struct RecordCache {
        std::optional<Record> record;
        std::optional<unsigned> store;  // the store's generation
        std::string text;
        bool changed = true;
    };

    struct ProfileState {
        RecordCache<profile::MainData> main;
        RecordCache<profile::PlayerData> player;
        RecordCache<profile::LimitsData> limits;
        RecordCache<profile::TimersData> timers;
    };

    struct ContentState {
        std::shared_ptr<const GameContent> content;  // none until loaded
    };

    struct MonetizationControllerState {
        std::string appKey;  // a build setting (content/settings.json); never logged
        sdk::ConsentManager* consentManager = nullptr;
        std::unique_ptr<sdk::ConsentForm> consentForm;
    };

    struct SaveStatusIndicatorState {
        engine::Ref<engine::GameObject> shown;
    };

    struct SoundStatusNoticeState {
        engine::Ref<engine::GameObject> shown;
    };

    struct AutoPlayerState {
        bool enabled = false;
        AutoPlayStyle style = AutoPlayStyle::Perfect;
        AutoPlayStats stats;
    };

    struct ResultPanelState {
        std::string leaderboardId;
    };

    struct TutorialControllerState {
        std::map<std::int32_t, ITutorialStep*> steps;
    };

    struct EditCharacterControllerState {
        profile::OutfitType selectedOutfit = profile::OutfitType::Outfit1;
        profile::FartType selectedFart = profile::FartType::Fart1;
        profile::StealthFartType selectedStealthFart = profile::StealthFartType::StealthFart1;
    };

    struct DailyRewardsControllerState {
        bool panelShowed = false;
    };

    struct TimersHelperState {
        engine::DeviceClock::LocalTime timeNow{};
        engine::DeviceClock::LocalTime lastStamp{};
        std::string countdown;
        std::set<std::string> warned;  // stamps already reported as unreadable
    };

    struct SplashScreenImplState {
        engine::Ref<SplashScreenImpl> instance;
        ResettableAtomic<bool> initialize = false;
        ResettableAtomic<bool> checkAnswered = false;
        ResettableAtomic<int> checkStatus = 0;
    };

    struct FinishedGamesState {
        FinishedGames::Recorder recorder;
        FinishedGames::Listener listener;
        std::optional<FinishedGameReplay> last;
    };

    struct State {
        GameManagerState gameManager;
        ProfileState profile;
        ContentState content;
        MonetizationControllerState monetizationController;
        SaveStatusIndicatorState saveStatusIndicator;
        SoundStatusNoticeState soundStatusNotice;
        AutoPlayerState autoPlayer;
        ResultPanelState resultPanel;
        TutorialControllerState tutorialController;
        EditCharacterControllerState editCharacterController;
        DailyRewardsControllerState dailyRewardsController;
        TimersHelperState timersHelper;
        SplashScreenImplState splashScreenImpl;
        FinishedGamesState finishedGames;
    };

    static State state;

    // The game as a new launch finds it, on the store it is given: every member of `state`
    // at its launch value, and the platform's services that the game sets up while it runs
    // (open links, pointer presses, screen size, texts, push messages, game services, answers
    // waiting for the frame loop) as they are before start-up. The world, the store and the
    // registered assets are what a launch is given, and stay.
    static void Reset();
};

inline GameLaunch::State GameLaunch::state;
