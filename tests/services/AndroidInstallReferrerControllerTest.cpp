/*
 * Checks how an answer about the install source becomes an analytics event. Report turns formats
 * and an answer into an event name with its parameters, and Apply fills one pattern; both are
 * called directly and need no game. The last test takes the whole path, from a component made out
 * of a template to the recording analytics sink. There the sink and the referrer answer must be
 * set up before the object is created, and the events are read only after JoinAll.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/InstallReferrer.h"
#include "services/AndroidInstallReferrerController.h"
#include "support/FreshGame.h"

namespace {

using Controller = AndroidInstallReferrerController;

// The four times all differ, so a parameter filled from the wrong field fails its comparison.
// Their small numbers also test the padding: {2021, 12, 1, 0, 5, 7} has to read 12/01/2021
// 00:05:07. The instant flag is left at its default, which the first case expects to read as
// False.
sdk::ReferrerDetails Success() {
    sdk::ReferrerDetails d;
    d.isSuccess = true;
    d.installReferrer = "utm_source=google-play&utm_medium=organic";
    d.installVersion = "1.0.3";
    d.installBeginTimestampSeconds = {2020, 3, 13, 10, 10, 10};
    d.installBeginTimestampServerSeconds = {2020, 3, 13, 10, 10, 9};
    d.referrerClickTimestampSeconds = {2021, 12, 1, 0, 5, 7};
    d.referrerClickTimestampServerSeconds = {1999, 1, 2, 23, 59, 59};
    return d;
}

// Each case changes the successful answer; the values are the texts of the seven parameters.
TEST(AndroidInstallReferrerController, ReportsEachAnswerAsItsParameters) {
    // Names and values are compared index by index, so this order is part of what is tested and
    // must match the order of the values in each case.
    const std::vector<std::string> names = {"InstallReferrer",
                                            "InstallVersion",
                                            "GooglePlayInstant",
                                            "InstallBeginTimestampSeconds",
                                            "InstallBeginTimestampServerSeconds",
                                            "ReferrerClickTimestampSeconds",
                                            "ReferrerClickTimestampServerSeconds"};
    const struct {
        const char* name;
        std::function<void(sdk::ReferrerDetails&)> change;
        std::vector<std::string> values;
    } cases[] = {
        {"a full answer",
         [](sdk::ReferrerDetails&) {},
         {"Referrer: utm_source=google-play&utm_medium=organic", "Version: 1.0.3",
          "GooglePlay Instant: False", "Install Begin Time: 03/13/2020 10:10:10",
          "Install Begin Server Time: 03/13/2020 10:10:09",
          "Referrer Click Time: 12/01/2021 00:05:07",
          "Referrer Click Server Time: 01/02/1999 23:59:59"}},
        {"an instant app with no version and no referrer",
         [](sdk::ReferrerDetails& d) {
             d.googlePlayInstant = true;
             // The two absent texts are treated differently: a missing version reads Unknown,
             // while a missing referrer leaves nothing after its prefix.
             d.installVersion.reset();
             d.installReferrer.reset();
         },
         {"Referrer: ", "Version: Unknown", "GooglePlay Instant: True",
          "Install Begin Time: 03/13/2020 10:10:10",
          "Install Begin Server Time: 03/13/2020 10:10:09",
          "Referrer Click Time: 12/01/2021 00:05:07",
          "Referrer Click Server Time: 01/02/1999 23:59:59"}},
        {"an empty version and a zero click time",
         [](sdk::ReferrerDetails& d) {
             d.installVersion = "";
             // A date with all its fields zero reads Unknown. The server's click time is untouched
             // and still prints, so each time is judged by itself.
             d.referrerClickTimestampSeconds = {};
         },
         {"Referrer: utm_source=google-play&utm_medium=organic", "Version: Unknown",
          "GooglePlay Instant: False", "Install Begin Time: 03/13/2020 10:10:10",
          "Install Begin Server Time: 03/13/2020 10:10:09", "Referrer Click Time: Unknown",
          "Referrer Click Server Time: 01/02/1999 23:59:59"}},
    };
    for (const auto& c : cases) {
        // A fresh answer for each case, so that one case's change cannot reach the next.
        auto details = Success();
        c.change(details);
        // The empty first argument leaves the formats at their defaults, and the expected texts
        // are those of the defaults.
        const auto [event, parameters] = Controller::Report({}, details);
        EXPECT_EQ(event, "AndroidInstallReferrer") << c.name;
        // The loop below indexes seven parameters, so a shorter list has to end the test here.
        ASSERT_EQ(parameters.size(), 7u) << c.name;
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(parameters[i].name, names[i]) << c.name;
            EXPECT_EQ(parameters[i].Text(), c.values[i]) << c.name << " " << names[i];
        }
    }
}

TEST(AndroidInstallReferrerController, AFailureSendsOnlyTheErrorEvent) {
    sdk::ReferrerDetails failed;
    failed.error = "SERVICE_UNAVAILABLE";
    const auto [event, parameters] = Controller::Report({}, failed);
    EXPECT_EQ(event, "InstallReferrerError");
    EXPECT_EQ(parameters, (std::vector<sdk::AnalyticsParameter>{
                              {"InstallReferrerErrorParam", "Error: SERVICE_UNAVAILABLE"}}));
}

TEST(AndroidInstallReferrerController, PatternsFromTheAuthoringDataAreApplied) {
    // Doubled braces stand for one literal brace, so the outer pairs become { and } around the
    // replaced {0}. In the last pattern {1} has no value and {0 is never closed, and the whole
    // text comes back unchanged.
    EXPECT_EQ(Controller::Apply("{{{0}}} and {0}", "v"), "{v} and v");
    EXPECT_EQ(Controller::Apply("no placeholder", "v"), "no placeholder");
    EXPECT_EQ(Controller::Apply("{1} {0", "v"), "{1} {0");
}

class InstallReferrerOnCreation : public testsupport::FreshGame {};

TEST_F(InstallReferrerOnCreation, EachCreatedComponentSendsOneReportWithItsOwnFormats) {
    auto& sink = sdk::Analytics::UseRecording();
    sdk::InstallReferrer::Configure(std::nullopt);
    // The authoring data sets the format before the component wakes.
    const engine::ObjectTemplate referrer("Referrer", [](engine::GameObject& root) {
        root.AddComponent<Controller>().ErrorFormat = "E={0}";
    });
    auto& object = engine::GameObject::Instantiate(referrer);
    StepFrames(1);
    // The object lives for a single frame, and its report still has to arrive after it is gone.
    engine::GameObject::Destroy(&object);
    StepFrames(1);
    sdk::InstallReferrer::JoinAll();
    const auto events = sink.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "InstallReferrerError");
    // The prefix shows that the component's own format was used, as the default would begin with
    // "Error: ".
    EXPECT_EQ(events[0].parameters[0].Text(),
              std::string("E=") + sdk::InstallReferrer::kNotFromAStore);
}

}  // namespace
