#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/SingletonSceneObject.h"
#include "core/data/AssetRef.h"
#include "core/data/CharacterData.h"
#include "core/data/FartEffectData.h"
#include "core/data/SpecialItemData.h"
#include "core/data/StealthFartEffectData.h"
#include "menus/DialogController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/PushMessaging.h"

// The start-up scene: initialises the ads, hands the catalogues to GameManager, signs in
// to the game services, waits for the analytics layer to report its dependencies and opens
// the main menu 2 s of real time later.
//
// When the dependency check answers anything but "available", or gives no answer within
// kNoAnswerSeconds, the game goes on without analytics: one warning line, then the main
// menu after kWithoutAnalyticsSeconds and the usual 2 s, so no launch hangs on analytics.
//
// A second copy of the game started on a profile another copy owns asks first, in the
// player's language: play on a profile that is not saved, or quit.
class SplashScreenImpl : public SingletonSceneObject<SplashScreenImpl> {
public:
    static constexpr const char* kTypeName = "SplashScreenImpl";
    static constexpr float kWithoutAnalyticsSeconds = 1.0f;
    static constexpr float kNoAnswerSeconds = 10.0f;
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr const char* kAnotherCopyKey = "Profile.AnotherCopy";
    static constexpr const char* kPlayKey = "Levels.Play";
    static constexpr const char* kQuitKey = "Profile.Quit";

    // Catalogues set by the scene's builder; an empty one is "not set".
    std::vector<AssetRef<FartEffectData>> fartEffects;
    std::vector<AssetRef<StealthFartEffectData>> stealthFartEffects;
    std::vector<AssetRef<SpecialItemData>> specialItems;
    std::vector<AssetRef<CharacterData>> characters;
    std::vector<AssetRef<CharacterData>> opponentsWithReaction;
    engine::Ref<DialogController> dialog;  // asks a second copy of the game what to do

    // True once the analytics layer has reported its dependencies available. Set by the
    // check's answer, which may arrive on another thread; the frame loop polls it.
    static inline std::atomic<bool>& initialize = GameLaunch::state.splashScreenImpl.initialize;
    // Whether the check has answered at all, and with what (for the fallback).
    static inline std::atomic<bool>& checkAnswered =
        GameLaunch::state.splashScreenImpl.checkAnswered;
    static inline std::atomic<int>& checkStatus = GameLaunch::state.splashScreenImpl.checkStatus;
    // The live splash screen, if any.
    static inline engine::Ref<SplashScreenImpl>& instance =
        GameLaunch::state.splashScreenImpl.instance;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr const char* MainScene = "MainMenuScene";

    static void CheckAndFixDependencies(sdk::DependencyStatus status);
    static void OnTokenReceived(const void* sender, const sdk::PushToken& token);
    static void OnMessageReceived(const void* sender, const sdk::PushMessage& message);
    void HandOverCatalogues();
    engine::Routine waitUntilCheckDependencies();
    engine::Routine LoadingProccess(float time);
    void TransitionToMainMenu(const std::string& sceneName);
    // Play (on to the main menu) or quit, for a copy whose profile another copy owns.
    void AskAboutTheOtherCopy();
};
