/*
 * Passes the game's requests to the advertising SDK and the SDK's consent answers back into it.
 * Awake asks for the consent state and loads the consent form; each answer arrives at one static
 * listener, which forwards it to the class's static methods. Answers that carry a consent are
 * passed on to the ad service and followed by a new load of the form. The manager and the form
 * live in GameLaunch::state and not in a component, so later components find them already made.
 */
#include "services/MonetizationController.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/ConsentFormListener.h"
#include "platform/sdk/ConsentInfoUpdateListener.h"
#include "platform/sdk/FrameLoopQueue.h"

namespace {

// The SDK keeps its consent listener for the whole run, longer than any one component
// lives, so it is a static that hands every answer to the controller's statics.
class ConsentAnswers final : public sdk::ConsentInfoUpdateListener,
                             public sdk::ConsentFormListener {
public:
    void onConsentInfoUpdated(const sdk::Consent& c) override {
        MonetizationController::onConsentInfoUpdated(c);
    }
    void onFailedToUpdateConsentInfo(const sdk::ConsentError* e) override {
        MonetizationController::onFailedToUpdateConsentInfo(e);
    }
    void onConsentFormLoaded() override { MonetizationController::onConsentFormLoaded(); }
    void onConsentFormError(const sdk::ConsentError* e) override {
        MonetizationController::onConsentFormError(e);
    }
    void onConsentFormOpened() override { MonetizationController::onConsentFormOpened(); }
    void onConsentFormClosed(const sdk::Consent& c) override {
        MonetizationController::onConsentFormClosed(c);
    }
};

// Created at the first call and the same object from then on. It implements both listener
// interfaces, so the manager and the form are given the same address.
ConsentAnswers& Answers() {
    static ConsentAnswers answers;
    return answers;
}

void ReloadForm() {
    // On the first Awake the update is requested before the form is made, so an answer could come
    // while there is no form yet. It is then skipped here, and Awake loads the form itself.
    if (MonetizationController::consentForm) MonetizationController::consentForm->load();
}

}  // namespace

// Awake does not call this, so ads have to be initialised by a separate call. The settings are
// made before `initialize`, and appKey must be filled in by then. Caching and initialisation both
// name the rewarded video type; keep them in step.
void MonetizationController::AdsInitialize() {
    sdk::AdService& ads = sdk::Ads::Service();
    ads.setTesting(false);
    ads.setLogLevel(sdk::AdLogLevel::verbose);
    ads.disableLocationPermissionCheck();
    ads.disableWriteExternalStoragePermissionCheck();
    ads.setAutoCache(sdk::AdType::REWARDED_VIDEO, true);
    ads.setChildDirectedTreatment(false);
    ads.initialize(appKey, sdk::AdType::REWARDED_VIDEO, true);
}

bool MonetizationController::CanShowAdType(int adType) {
    return sdk::Ads::Service().isLoaded(adType);
}

// Does not ask whether a video is loaded; CanShowAdType answers that for the caller.
void MonetizationController::ShowRewardedVideo(const std::string& placement) {
    sdk::Ads::Service().show(sdk::AdType::REWARDED_VIDEO, placement);
}

void MonetizationController::ShowRewardedVideoTo(const std::string& placement,
                                                 sdk::RewardedVideoListener& listener) {
    // Registered before the video is shown, so that its first event already reaches this listener.
    // It is passed by address and must stay alive while events can still come.
    sdk::Ads::setRewardedVideoCallbacks(&listener);
    ShowRewardedVideo(placement);
}

void MonetizationController::ShowFormAsDialog() {
    if (!consentForm) {
        engine::Log::Warning("consentForm - null");
        return;
    }
    // A form that is still loading is skipped without a log line, unlike a missing one.
    if (consentForm->isLoaded()) consentForm->showAsDialog();
}

void MonetizationController::UpdateConsentManager(const sdk::Consent& consent) {
    sdk::Ads::Service().updateConsent(consent);
}

void MonetizationController::Awake() {
    // Null only until the first component wakes, so the request is sent once. Each later component
    // skips both creations and just loads the form again.
    if (!consentManager) {
        consentManager = &sdk::ConsentManager::getInstance();
        consentManager->requestConsentInfoUpdate(appKey, &Answers());
    }
    if (!consentForm) consentForm = std::make_unique<sdk::ConsentForm>(&Answers());
    consentForm->load();
}

void MonetizationController::onConsentInfoUpdated(const sdk::Consent& consent) {
    // The consent reaches the ad service before the form is touched.
    UpdateConsentManager(consent);
    ReloadForm();
    engine::Log::Info("onConsentInfoUpdated");
}

void MonetizationController::onFailedToUpdateConsentInfo(const sdk::ConsentError* error) {
    engine::Log::Info("onFailedToUpdateConsentInfo");
    // Without an error object only the general line above is logged.
    if (!error) return;
    engine::Log::Info("onFailedToUpdateConsentInfo Reason: " + error->getReason());
    // The position is the error code: code 2 logs the NETWORKING line. The order must therefore
    // follow the SDK's codes, and a code outside 0 to 3, such as 4, adds no line to the reason
    // already logged.
    static const char* const kByCode[] = {
        "onFailedToUpdateConsentInfo - UNKNOWN",
        "onFailedToUpdateConsentInfo - INTERNAL - Error on SDK side. Includes JS-bridge or "
        "encoding/decoding errors",
        "onFailedToUpdateConsentInfo - NETWORKING - HTTP errors, parse request/response ",
        "onFailedToUpdateConsentInfo - INCONSISTENT - Incorrect SDK API usage",
    };
    const int code = error->getCode();
    if (code >= 0 && code < static_cast<int>(std::size(kByCode))) engine::Log::Info(kByCode[code]);
}

void MonetizationController::onConsentFormLoaded() {
    engine::Log::Info("ConsentFormListener - onConsentFormLoaded");
}

void MonetizationController::onConsentFormError(const sdk::ConsentError* error) {
    // A null error gives an empty reason in place of a text.
    engine::Log::Info("ConsentFormListener - onConsentFormError, reason - " +
                      (error ? error->getReason() : std::string()));
}

void MonetizationController::onConsentFormOpened() {
    engine::Log::Info("ConsentFormListener - onConsentFormOpened");
}

void MonetizationController::onConsentFormClosed(const sdk::Consent& consent) {
    UpdateConsentManager(consent);
    // Loaded again after closing, so that a later ShowFormAsDialog can find a loaded form.
    ReloadForm();
    engine::Log::Info(std::string("ConsentFormListener - onConsentFormClosed, consentStatus - ") +
                      sdk::Consent::StatusName(consent.getStatus()));
}
