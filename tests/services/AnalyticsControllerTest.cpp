/*
 * Checks what the analytics controller hands on, with a recording sink in place of a live one. One
 * test pins that the parameter names of the start event are distinct; the other sends three events
 * and reads them back by index, so that names, parameters and order all count.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/sdk/Analytics.h"
#include "services/AnalyticsController.h"

namespace {

using AC = AnalyticsController;

TEST(AnalyticsController, TheStealthFartParameterDiffersFromEveryOtherOfTheStartEvent) {
    const std::string gameLevels[] = {AC::GAME_TYPE_PARAM,       AC::CHARACTER_PARAM,
                                      AC::CHAPTER_PARAM,         AC::LEVEL_PARAM,
                                      AC::CHARACTER_FART_PARAM,  AC::CHARACTER_STEALTH_FART_PARAM,
                                      AC::CHARACTER_OUTFIT_PARAM};
    // A set drops duplicates, so its size matches the array's only when no two names share a text.
    EXPECT_EQ(std::set<std::string>(std::begin(gameLevels), std::end(gameLevels)).size(),
              std::size(gameLevels));
}

TEST(AnalyticsController, EventsReachTheSinkWithTheirParametersInOrder) {
    auto& sink = sdk::Analytics::UseRecording();
    AC::SendEvent(AC::MENU_SCENE_EVENT);
    AC::SendEventWithParams(AC::GAME_RECORD_EVENT,
                            {{AC::GAME_TYPE_PARAM, "Record"}, {AC::CHAPTER_PARAM, 0}});
    AC::SendEvent(AC::MENU_SETTINGS_CREDITS_EVENT);
    const auto events = sink.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "MenuScene");
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(events[1].name, "GameLevels");
    EXPECT_EQ(events[1].parameters, (std::vector<sdk::AnalyticsParameter>{
                                        {"GameType", "Record"}, {"Chapter", std::int64_t{0}}}));
    // The chapter went in as the number 0 and must arrive as a number, not as the text "0".
    EXPECT_FALSE(events[1].parameters[1].IsText());
    EXPECT_EQ(events[2].name, "SettingsPrivacyPolicy");
}

}  // namespace
