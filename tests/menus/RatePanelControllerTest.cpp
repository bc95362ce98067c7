// The rate panel: each answer is stored and hides the panel; "rate us" opens the store page.
#include "MenusFixture.h"
#include "menus/RatePanelController.h"

namespace {

class RatePanelTest : public MenusTest {
protected:
    // The address is a made-up one, set here so that the test can recognise it among the opened
    // pages.
    void SetUp() override {
        MenusTest::SetUp();
        rate = &engine::GameObject::Create("RatePanel").AddComponent<RatePanelController>();
        rate->storePageUrl = "https://store.example/apps/gassy-street";
    }
    RatePanelController* rate = nullptr;
};

// One press has three results to check: the page is opened exactly once, the "never" answer is
// stored, and the panel is hidden.
TEST_F(RatePanelTest, RateUsOpensTheStorePageAndNeverAsksAgain) {
    rate->OnButtonRateUsPressed();
    EXPECT_EQ(engine::Application::OpenedUrls(),
              std::vector<std::string>{"https://store.example/apps/gassy-street"});
    EXPECT_TRUE(engine::Log::Contains("https://store.example/apps/gassy-street"));  // headless
    EXPECT_TRUE(Profile::RatePanelNeverClick());
    EXPECT_FALSE(rate->gameObject().activeSelf());
}

// Runs both answers on one panel. "Later" must not set the "never" flag, so that flag is checked
// before the second press.
TEST_F(RatePanelTest, LaterAndNeverAreStoredAndOpenNothing) {
    rate->OnButtonRemindLaterPressed();
    EXPECT_TRUE(Profile::RatePanelLaterClick());
    EXPECT_FALSE(Profile::RatePanelNeverClick());
    // The first answer hid the panel, so it is shown again to prove that the second one hides it
    // too.
    rate->gameObject().SetActive(true);
    rate->OnButtonNeverPressed();
    EXPECT_TRUE(Profile::RatePanelNeverClick());
    EXPECT_FALSE(rate->gameObject().activeSelf());
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

}  // namespace
