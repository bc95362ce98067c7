// The local ad service: loading, fill rate, showing, and the listener's events in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/LocalAdService.h"

namespace {

// Writes each event it hears as one word.
class HeardEvents final : public sdk::RewardedVideoListener {
public:
    std::vector<std::string> heard;
    void onRewardedVideoLoaded(bool) override { heard.push_back("loaded"); }
    void onRewardedVideoFailedToLoad() override { heard.push_back("failedToLoad"); }
    void onRewardedVideoShowFailed() override { heard.push_back("showFailed"); }
    void onRewardedVideoShown() override { heard.push_back("shown"); }
    void onRewardedVideoFinished(double amount, const std::string& name) override {
        // The cast drops the decimals: to_string on a double would give 100.000000 instead of 100.
        heard.push_back("finished " + std::to_string(static_cast<int>(amount)) + " " + name);
    }
    void onRewardedVideoClosed(bool finished) override {
        heard.push_back(finished ? "closed true" : "closed false");
    }
    void onRewardedVideoExpired() override { heard.push_back("expired"); }
    void onRewardedVideoClicked() override { heard.push_back("clicked"); }
};

// Has the 48 characters of an application key; the service accepts it, as the loading tests show.
const std::string kKey(48, 'a');

// The run times in the tests follow from these values: 1 s to load, 5 s to play. Changing one
// means recalculating the Run calls.
sdk::SdkSettings Settings(double fillRate) {
    sdk::SdkSettings s;
    s.adFillRate = fillRate;
    s.adLoadSeconds = 1.0;
    s.adVideoSeconds = 5.0;
    s.adRewardAmount = 100;
    s.adRewardName = "coins";
    return s;
}

class LocalAdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
        sdk::FrameLoopQueue::Clear();
        // The registration is static while the listener belongs to the fixture, so it is set anew
        // for each test.
        sdk::Ads::setRewardedVideoCallbacks(&listener);
    }
    void TearDown() override { sdk::FrameLoopQueue::Clear(); }

    // Steps the service's real clock in frames of 0.1 s, delivering callbacks as the frame loop
    // does.
    void Run(sdk::LocalAdService& ads, double seconds) {
        // The clock carries on from call to call. The 1e-9 absorbs the rounding error of adding
        // 0.1 repeatedly, which could otherwise give an extra frame: Run(ads, 1.2) from 0 makes 12
        // steps, at 0.0 to 1.1, and leaves the clock at 1.2.
        for (double end = clock + seconds; clock < end - 1e-9; clock += 0.1) {
            ads.Update(clock);
            sdk::FrameLoopQueue::Drain();
        }
    }
    // Auto cache is switched on before initialize, so the first video loads by itself once the
    // clock runs; no test here asks for a load.
    sdk::LocalAdService Started(double fillRate) {
        sdk::LocalAdService ads(Settings(fillRate));
        ads.setAutoCache(sdk::AdType::REWARDED_VIDEO, true);
        ads.initialize(kKey, sdk::AdType::REWARDED_VIDEO, true);
        return ads;
    }

    HeardEvents listener;
    double clock = 0;
};

TEST_F(LocalAdServiceTest, ReadyNotReadyWatchedAndClosedEarly) {
    const struct {
        const char* name;
        double fillRate;
        // 0 means that the video is asked for but no frames follow, which is enough to hear
        // showFailed.
        double watchSeconds;  // < 0: the player never asks for the video
        bool closeEarly;
        std::vector<std::string> heard;
        bool readyAfter;
    } cases[] = {
        {"ready after the load", 1.0, -1, false, {"loaded"}, true},
        {"no fill: never ready, asking fails",
         0.0,
         0,
         false,
         {"failedToLoad", "showFailed"},
         false},
        {"watched to the end",
         1.0,
         6,
         false,
         {"loaded", "shown", "finished 100 coins", "closed true"},
         false},
        {"closed before the end", 1.0, 2, true, {"loaded", "shown", "closed false"}, false},
    };
    // Each case gets a new service, and the shared queue, list and clock go back to the start so
    // that no event of the case before is counted.
    for (const auto& c : cases) {
        sdk::FrameLoopQueue::Clear();
        listener.heard.clear();
        clock = 0;
        auto ads = Started(c.fillRate);
        // Slightly longer than the 1 s load, so the outcome, loaded or failed, is known before the
        // video is asked for.
        Run(ads, 1.2);
        if (c.watchSeconds >= 0) {
            ads.show(sdk::AdType::REWARDED_VIDEO, "default");
            sdk::FrameLoopQueue::Drain();
            // Watching for 6 s covers the 5 s video but stops before the next 1 s load is done,
            // hence a single loaded and readyAfter false.
            Run(ads, c.watchSeconds);
            if (c.closeEarly) {
                EXPECT_TRUE(ads.IsShowing()) << c.name;
                // 5 s of video less 2 s watched leaves 3; the tolerance allows for one frame of
                // 0.1 s either way.
                EXPECT_NEAR(ads.SecondsLeft(), 3.0, 0.15) << c.name;
                ads.CloseVideo();
                sdk::FrameLoopQueue::Drain();
            }
        }
        EXPECT_EQ(listener.heard, c.heard) << c.name;
        EXPECT_EQ(ads.isLoaded(sdk::AdType::REWARDED_VIDEO), c.readyAfter) << c.name;
        EXPECT_FALSE(ads.IsShowing()) << c.name;
    }
}

TEST_F(LocalAdServiceTest, AfterAVideoTheNextOneLoads) {
    auto ads = Started(1.0);
    Run(ads, 1.2);
    ads.show(sdk::AdType::REWARDED_VIDEO, "placement_game_store");
    // The video ends within these 5.2 s, but the load that follows has had too little time. The
    // next 1.2 s complete it.
    Run(ads, 5.2);
    EXPECT_FALSE(ads.isLoaded(sdk::AdType::REWARDED_VIDEO));
    Run(ads, 1.2);
    EXPECT_TRUE(ads.isLoaded(sdk::AdType::REWARDED_VIDEO));
}

TEST_F(LocalAdServiceTest, ABadApplicationKeyLoadsNothingAndIsNeverLogged) {
    // As long as a good key, so its length cannot be the reason for the refusal.
    const std::string badKey = "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789";
    sdk::LocalAdService ads(Settings(1.0));
    ads.setLogLevel(sdk::AdLogLevel::verbose);
    ads.setAutoCache(sdk::AdType::REWARDED_VIDEO, true);
    ads.initialize(badKey, sdk::AdType::REWARDED_VIDEO, true);
    Run(ads, 2);
    EXPECT_FALSE(ads.isLoaded(sdk::AdType::REWARDED_VIDEO));
    EXPECT_TRUE(engine::Log::Contains("application key", engine::LogLevel::Error));
    // Verbose logging is on, and even so the error may mention the key only in words, not by its
    // content.
    EXPECT_FALSE(engine::Log::Contains(badKey));
}

TEST_F(LocalAdServiceTest, EventsGoToTheListenerRegisteredLastAndNeverToOneThatIsGone) {
    auto ads = Started(1.0);
    HeardEvents second;
    // Registered after the service was started but before the load is done: the listener of the
    // moment counts, not the one present at initialize.
    sdk::Ads::setRewardedVideoCallbacks(&second);
    Run(ads, 1.2);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(second.heard, std::vector<std::string>{"loaded"});
    {
        HeardEvents shortLived;
        sdk::Ads::setRewardedVideoCallbacks(&shortLived);
        ads.show(sdk::AdType::REWARDED_VIDEO, "default");
    }  // gone before the frame loop delivers "shown"
    // The destroyed listener is no longer registered. The queued event still runs in the drain
    // below and must find nobody instead of a dangling pointer.
    EXPECT_EQ(sdk::Ads::Listener(), nullptr);
    sdk::FrameLoopQueue::Drain();
}

}  // namespace
