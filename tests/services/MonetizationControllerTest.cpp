/*
 * Checks the consent flow and the ad calls through two records, the calls kept by a recording ad
 * service and the captured log. A new component starts the consent update in its first frame, but
 * the answers wait in FrameLoopQueue until a test drains it, which lets a test stop between
 * request and answer. The consent form is static in the controller, so it is shared by the
 * components a test creates.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/RecordingAdService.h"
#include "services/MonetizationController.h"
#include "support/FreshGame.h"

namespace {

using engine::Log;
using engine::LogLevel;

class MonetizationControllerTest : public testsupport::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        // The recorded initialize call shows only the length of the key, and the full text is used
        // to search the log for a leak.
        MonetizationController::appKey = std::string(48, 'c');
        ads = &sdk::Ads::UseRecording();
    }
    void TearDown() override {
        FreshGame::TearDown();
        // The dialog handler is static, so without this line it would answer forms in later tests
        // too.
        sdk::ConsentForm::SetDialog(nullptr);
    }
    static void CreateController() {
        engine::GameObject::Create("Monetization").AddComponent<MonetizationController>();
        // One frame lets the component start, but the queue is left alone: the answers stay
        // undelivered until a test drains it.
        StepFrames(1);
    }
    // Keeps the order of the log and drops the other levels, so a test can compare the whole list
    // and notice a missing, extra or misplaced line.
    static std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const auto& line : Log::Captured())
            if (line.level == LogLevel::Info) lines.push_back(line.text);
        return lines;
    }
    // Set anew before each test and not owned here: it points at the service that UseRecording
    // returns.
    sdk::RecordingAdService* ads = nullptr;
};

TEST_F(MonetizationControllerTest, InitialisesTheSdkInItsOrderWithoutShowingTheKey) {
    MonetizationController::AdsInitialize();
    // The whole list is compared, so a call that is added, dropped or moved fails the test.
    EXPECT_EQ(ads->calls(),
              (std::vector<std::string>{
                  "setTesting(false)", "setLogLevel(verbose)", "disableLocationPermissionCheck()",
                  "disableWriteExternalStoragePermissionCheck()", "setAutoCache(128, true)",
                  "setChildDirectedTreatment(false)", "initialize(key of 48, 128, true)"}));
    EXPECT_FALSE(Log::Contains(MonetizationController::appKey));
}

TEST_F(MonetizationControllerTest, VideosArePassedOnByPlacement) {
    EXPECT_FALSE(MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO));
    ads->SetReady(true);
    EXPECT_TRUE(MonetizationController::CanShowAdType(128));
    MonetizationController::ShowRewardedVideo(MonetizationController::PlacementContinueGame);
    EXPECT_EQ(ads->shownPlacements(), std::vector<std::string>{"placement_continue_game"});
}

TEST_F(MonetizationControllerTest, TheConsentFlowRunsOncePerRunHoweverOftenTheComponentIsCreated) {
    CreateController();
    sdk::FrameLoopQueue::Drain();
    CreateController();
    sdk::FrameLoopQueue::Drain();
    sdk::FrameLoopQueue::Drain();
    // Two components were created and the queue was drained after each, yet only the first may
    // have asked for the update.
    EXPECT_EQ(Log::Count("onConsentInfoUpdated"), 1u);
    EXPECT_TRUE(MonetizationController::consentForm->isLoaded());
    EXPECT_EQ(ads->calls(), std::vector<std::string>{"updateConsent(UNKNOWN)"});
}

TEST_F(MonetizationControllerTest, TheConsentButtonBeforeTheFormHasLoadedShowsAndLogsNothing) {
    MonetizationController::ShowFormAsDialog();
    EXPECT_TRUE(Log::Contains("consentForm - null", LogLevel::Warning));
    // Cleared before the component is created, so the check below covers its first frame as well
    // as the second press. The first press found no form and warned; the second finds a form that
    // is still loading and must stay silent.
    Log::ClearCapture();
    CreateController();  // the form is loading, its answer not yet delivered
    MonetizationController::ShowFormAsDialog();
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_FALSE(MonetizationController::consentForm->isShowing());
}

TEST_F(MonetizationControllerTest, ClosingTheFormWithAPersonalisedChoiceLogsItsStatusAndReloads) {
    // Answers the form as soon as it is shown, in place of a player's press. It has to be set
    // before ShowFormAsDialog is called.
    sdk::ConsentForm::SetDialog(
        [](sdk::ConsentForm& form) { form.Choose(sdk::ConsentStatus::PERSONALIZED); });
    CreateController();
    sdk::FrameLoopQueue::Drain();
    // Drops the lines of the first load, so that the loaded line expected below can only come from
    // the reload.
    Log::ClearCapture();
    MonetizationController::ShowFormAsDialog();
    // Closing the form starts another load, whose answer also comes through the queue, so it is
    // drained several times.
    for (int i = 0; i < 3; ++i) sdk::FrameLoopQueue::Drain();
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{
                  "ConsentFormListener - onConsentFormOpened",
                  "ConsentFormListener - onConsentFormClosed, consentStatus - PERSONALIZED",
                  "ConsentFormListener - onConsentFormLoaded"}));
    EXPECT_EQ(ads->calls().back(), "updateConsent(PERSONALIZED)");
    EXPECT_TRUE(MonetizationController::consentForm->isLoaded())
        << "loaded again for the settings screen";
}

TEST_F(MonetizationControllerTest, AFailedUpdateLogsItsLinesByErrorCode) {
    // Codes 0 to 3 each add a third line with their name. Others, such as 7 and -1, end after the
    // reason, without falling back to UNKNOWN.
    const struct {
        int code;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r",
          "onFailedToUpdateConsentInfo - UNKNOWN"}},
        {1,
         {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r",
          "onFailedToUpdateConsentInfo - INTERNAL - Error on SDK side. Includes JS-bridge or "
          "encoding/decoding "
          "errors"}},
        {2,
         {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r",
          "onFailedToUpdateConsentInfo - NETWORKING - HTTP errors, parse request/response "}},
        {3,
         {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r",
          "onFailedToUpdateConsentInfo - INCONSISTENT - Incorrect SDK API usage"}},
        {7, {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r"}},
        {-1, {"onFailedToUpdateConsentInfo", "onFailedToUpdateConsentInfo Reason: r"}},
    };
    for (const auto& c : cases) {
        Log::ClearCapture();
        const sdk::ConsentError error{"r", c.code};
        MonetizationController::onFailedToUpdateConsentInfo(&error);
        EXPECT_EQ(InfoLines(), c.lines) << c.code;
    }
    Log::ClearCapture();
    // With no error to read, only the first line is logged and the reason is left out.
    MonetizationController::onFailedToUpdateConsentInfo(nullptr);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"onFailedToUpdateConsentInfo"});
}

TEST_F(MonetizationControllerTest, FormErrorsAreLoggedWithTheirReason) {
    const sdk::ConsentError error{"no network", 2};
    MonetizationController::onConsentFormError(&error);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{
                               "ConsentFormListener - onConsentFormError, reason - no network"});
}

}  // namespace
