/*
 * Carries the game from launch to the main menu through callbacks and frame-loop routines. Awake
 * starts a dependency check whose answer lands in static atomics, and Start sets off the rest
 * without blocking on it. waitUntilCheckDependencies polls those atomics, then starts
 * LoadingProccess, which opens the menu or first puts a question to the player. Sign-in runs
 * beside this chain and holds nothing up.
 */
#include "menus/SplashScreenImpl.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/GameServices.h"
#include "services/AnalyticsController.h"
#include "services/MonetizationController.h"

void SplashScreenImpl::Awake() {
    instance = engine::Ref<SplashScreenImpl>(this);
    sdk::DependencyCheck::CheckAndFixDependenciesAsync(&SplashScreenImpl::CheckAndFixDependencies);
}

// May run on the check's own thread: it only registers handlers, switches collection on
// and sets the flags the frame loop reads.
void SplashScreenImpl::CheckAndFixDependencies(sdk::DependencyStatus status) {
    checkStatus = static_cast<int>(status);
    if (status == sdk::DependencyStatus::Available) {
        sdk::PushMessaging::AddTokenReceived(&SplashScreenImpl::OnTokenReceived);
        sdk::PushMessaging::AddMessageReceived(&SplashScreenImpl::OnMessageReceived);
        sdk::Analytics::Sink().SetCollectionEnabled(true);
        // Set after the handlers and collection are in place, because this flag alone can end the
        // wait and let the splash event be sent.
        initialize = true;
    } else {
        initialize = false;
    }
    // Stored last: raised earlier, it could wake the routine while initialize is still false, or
    // before checkStatus holds the value the warning prints.
    checkAnswered = true;
}

void SplashScreenImpl::OnTokenReceived(const void*, const sdk::PushToken&) {}
void SplashScreenImpl::OnMessageReceived(const void*, const sdk::PushMessage&) {}

void SplashScreenImpl::Start() {
    MonetizationController::AdsInitialize();
    StartRoutine(waitUntilCheckDependencies());
    HandOverCatalogues();
    sdk::GameServices::Activate();
    // The callback captures nothing and writes a static flag, so the answer may come after this
    // scene has gone.
    sdk::GameServices::Authenticate(/*allowPrompts=*/true, [](sdk::SignInStatus status) {
        GameManager::isConnectedToProfileServices = status == sdk::SignInStatus::Success;
    });
}

void SplashScreenImpl::HandOverCatalogues() {
    if (!fartEffects.empty()) GameManager::fartEffects = fartEffects;
    if (!stealthFartEffects.empty()) GameManager::stealthFartEffects = stealthFartEffects;
    if (!specialItems.empty()) GameManager::specialItems = specialItems;
    const int stored = static_cast<int>(Profile::Characters().size());
    const int known = static_cast<int>(characters.size());
    // Just the counts are compared. With 10 characters in the profile and 12 in the scene,
    // AddNewCharacters gets 2; with equal counts nothing is added and the catalogue is still
    // handed over.
    if (stored != known) {
        GameManager::AddNewCharacters(known - stored);  // nothing for a negative difference
        GameManager::characters = characters;
    } else if (!characters.empty()) {
        GameManager::characters = characters;
    }
    if (!opponentsWithReaction.empty()) GameManager::opponentsWithReaction = opponentsWithReaction;
}

engine::Routine SplashScreenImpl::waitUntilCheckDependencies() {
    const float started = engine::Time::unscaledTime;
    // A refusal after 3 s puts the menu at about 3 + 1 + 2 = 6 s, and no answer at about 10 + 1 +
    // 2 = 13 s. Unscaled time keeps the limit running even at a time scale of zero.
    co_await engine::WaitUntil([started] {
        return initialize || checkAnswered ||
               engine::Time::unscaledTime - started >= kNoAnswerSeconds;
    });
    if (!initialize) {
        engine::Log::Warning(
            checkAnswered ? fmt::format("SplashScreenImpl: the analytics dependencies are not "
                                        "available (status {}); the game goes on without "
                                        "analytics",
                                        checkStatus.load())
                          : fmt::format("SplashScreenImpl: the analytics dependency check gave no "
                                        "answer in {} s; the game goes on without analytics",
                                        kNoAnswerSeconds));
        co_await engine::WaitForSecondsRealtime(kWithoutAnalyticsSeconds);
    }
    AnalyticsController::SendEvent(AnalyticsController::SPLASH_SCENE_EVENT);
    StartRoutine(LoadingProccess(kSplashSeconds));
}

engine::Routine SplashScreenImpl::LoadingProccess(float time) {
    co_await engine::WaitForSecondsRealtime(time);
    if (prefs::Preferences::Store().OwnedByAnotherCopy() && dialog) {
        AskAboutTheOtherCopy();
        // The dialog's answer decides from here; falling through would load the menu under the
        // open question.
        co_return;
    }
    TransitionToMainMenu(MainScene);
}

void SplashScreenImpl::AskAboutTheOtherCopy() {
    // The answer can come long after this call returns, so the callback keeps a Ref and tests it
    // before use.
    const engine::Ref<SplashScreenImpl> self(this);
    dialog->Show(
        locale::Localization::Get(kAnotherCopyKey), DialogType::YesNo,
        [self](bool play) {
            if (!play) return engine::Application::Quit();
            if (self) self->TransitionToMainMenu(MainScene);
        },
        locale::Localization::Get(kPlayKey), locale::Localization::Get(kQuitKey));
}

void SplashScreenImpl::TransitionToMainMenu(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}
