#pragma once

#include <memory>
#include <string>

#include "core/GameLaunch.h"
#include "platform/engine/Component.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentManager.h"
#include "platform/sdk/RewardedVideoListener.h"

// The game's one way to the advertising SDK: initialisation, rewarded videos by placement,
// and the consent flow. The consent flow starts the first time a component is created and
// is kept for the whole run.
class MonetizationController : public engine::Component {
public:
    static inline const std::string PlacementContinueGame = "placement_continue_game";
    static inline const std::string PlacementGameStore = "placement_game_store";
    static inline const std::string PlacementDefault = "default";

    // A build setting (content/settings.json); never logged.
    static inline std::string& appKey = GameLaunch::state.monetizationController.appKey;
    static inline sdk::ConsentManager*& consentManager =
        GameLaunch::state.monetizationController.consentManager;
    static inline std::unique_ptr<sdk::ConsentForm>& consentForm =
        GameLaunch::state.monetizationController.consentForm;

    static void AdsInitialize();
    static bool CanShowAdType(int adType);
    static void ShowRewardedVideo(const std::string& placement);
    // Shows a rewarded video whose events go to `listener`: a video's reward belongs to the
    // control that started it, not to whichever listener registered last on the screen.
    static void ShowRewardedVideoTo(const std::string& placement,
                                    sdk::RewardedVideoListener& listener);
    static void ShowFormAsDialog();
    static void UpdateConsentManager(const sdk::Consent& consent);

    // The consent manager's and the form's answers.
    static void onConsentInfoUpdated(const sdk::Consent& consent);
    static void onFailedToUpdateConsentInfo(const sdk::ConsentError* error);
    static void onConsentFormLoaded();
    static void onConsentFormError(const sdk::ConsentError* error);
    static void onConsentFormOpened();
    static void onConsentFormClosed(const sdk::Consent& consent);

protected:
    void Awake() override;
};
