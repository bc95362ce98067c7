/*
 * Runs the consent form and the consent manager without a real dialog, and compares the callbacks
 * they make as a list of words. Answers travel through the frame loop queue, so a test acts,
 * drains the queue and then looks at the list. Preferences live in memory and are reset around
 * each test, so that a stored choice cannot reach the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentManager.h"
#include "platform/sdk/FrameLoopQueue.h"

namespace {

// Serves as both kinds of listener, so one list shows the order of form events and manager answers
// together.
class Heard final : public sdk::ConsentFormListener, public sdk::ConsentInfoUpdateListener {
public:
    std::vector<std::string> heard;
    void onConsentFormLoaded() override { heard.push_back("loaded"); }
    void onConsentFormError(const sdk::ConsentError*) override { heard.push_back("error"); }
    void onConsentFormOpened() override { heard.push_back("opened"); }
    void onConsentFormClosed(const sdk::Consent& c) override {
        heard.push_back(std::string("closed ") + sdk::Consent::StatusName(c.status));
    }
    void onConsentInfoUpdated(const sdk::Consent& c) override {
        heard.push_back(std::string("updated ") + sdk::Consent::StatusName(c.status));
    }
    void onFailedToUpdateConsentInfo(const sdk::ConsentError* e) override {
        heard.push_back("failed " + std::to_string(e ? e->code : -1));
    }
};

class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefs::Preferences::ResetToMemory();
        sdk::FrameLoopQueue::Clear();
    }
    // Runs before the listener member is destroyed, so queued callbacks that point at it are
    // dropped in time. The dialog is static and would otherwise outlive the test.
    void TearDown() override {
        sdk::FrameLoopQueue::Clear();
        sdk::ConsentForm::SetDialog(nullptr);
        prefs::Preferences::ResetToMemory();
    }
    Heard listener;
};

TEST_F(ConsentTest, TheFormLoadsOnTheFrameLoopAndCannotShowBefore) {
    sdk::ConsentForm form(&listener);
    form.showAsDialog();  // not loaded: nothing
    form.load();
    EXPECT_TRUE(form.isLoading());
    form.showAsDialog();  // still loading: nothing
    sdk::FrameLoopQueue::Drain();
    EXPECT_TRUE(form.isLoaded());
    // One entry proves that both early calls were dropped, not put off until the form had loaded.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"loaded"});
}

TEST_F(ConsentTest, TheChoiceIsKeptAndReportedWhenTheFormCloses) {
    sdk::ConsentForm::SetDialog(
        [](sdk::ConsentForm& f) { f.Choose(sdk::ConsentStatus::PERSONALIZED); });
    sdk::ConsentForm form(&listener);
    form.load();
    sdk::FrameLoopQueue::Drain();
    form.showAsDialog();
    // A drain may run callbacks that queue others; the second one gives those their turn before
    // the list is compared.
    sdk::FrameLoopQueue::Drain();
    sdk::FrameLoopQueue::Drain();
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"loaded", "opened", "closed PERSONALIZED"}));
    EXPECT_FALSE(form.isLoaded()) << "a closed form is loaded again before it shows again";
    sdk::ConsentManager::getInstance().requestConsentInfoUpdate(std::string(48, '0'), &listener);
    sdk::ConsentManager::getInstance().requestConsentInfoUpdate("short", &listener);
    sdk::FrameLoopQueue::Drain();
    // Answers come in the order of the requests: the five-character key fails last with code 3,
    // and the entry before it carries the choice made in the form.
    EXPECT_EQ(listener.heard.back(), "failed 3");
    EXPECT_EQ(listener.heard[listener.heard.size() - 2], "updated PERSONALIZED");
}

}  // namespace
