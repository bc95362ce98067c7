/*
 * Checks the weighted picker: its running totals, how often items come up, and how it treats ties,
 * empty pickers and a filter. The frequency tests seed the shared random source first and count
 * many draws, so each run gives the same result.
 */
#include "street/RandomWeight.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/Random.h"

namespace {

std::map<std::string, int> Draw(const RandomWeight<std::string>& picker, int times,
                                const std::function<bool(const std::string&)>& eligible = {}) {
    std::map<std::string, int> counts;
    for (int i = 0; i < times; ++i) {
        const auto item = eligible ? picker.GetRandom(eligible) : picker.GetRandom();
        ++counts[item.value_or("<none>")];
    }
    return counts;
}

// Each entry stores the sum up to and including itself: 2.2, then 2.2 + 1.0 = 3.2.
TEST(RandomWeight, KeepsRunningTotalsInOrder) {
    RandomWeight<std::string> picker;
    picker.AddEntry("taxi", 2.2f);
    picker.AddEntry("bus", 1.0f);
    ASSERT_EQ(picker.entries().size(), 2u);
    EXPECT_FLOAT_EQ(picker.entries()[0].accumulatedWeight, 2.2f);
    EXPECT_FLOAT_EQ(picker.entries()[1].accumulatedWeight, 3.2f);
    EXPECT_FLOAT_EQ(picker.accumulatedWeight(), 3.2f);
}

TEST(RandomWeight, EmptyPickerGivesNothing) {
    const RandomWeight<std::string> picker;
    EXPECT_FALSE(picker.GetRandom().has_value());
    EXPECT_FALSE(picker.GetRandom([](const std::string&) { return true; }).has_value());
}

// 2.2 / 3.2 is 0.6875, about 22000 of the 32000 draws; the tolerance allows 320 either way.
TEST(RandomWeight, ItemsComeInProportionToTheirWeights) {
    engine::Random::InitState(3);
    RandomWeight<std::string> picker;
    picker.AddEntry("asked", 2.2f);
    picker.AddEntry("other", 1.0f);
    const auto counts = Draw(picker, 32000);
    EXPECT_NEAR(counts.at("asked") / 32000.0, 2.2 / 3.2, 0.01);
}

// A zero weight repeats the total before it, and the earlier entry wins. With all totals at 0 the
// first entry takes every draw.
TEST(RandomWeight, ZeroWeightLosesTheTieToTheEntryBefore) {
    engine::Random::InitState(5);
    RandomWeight<std::string> picker;
    picker.AddEntry("first", 1.0f);
    picker.AddEntry("weightless", 0.0f);
    EXPECT_EQ(Draw(picker, 2000).count("weightless"), 0u);

    RandomWeight<std::string> allZero;
    allZero.AddEntry("first", 0.0f);
    allZero.AddEntry("second", 0.0f);
    EXPECT_EQ(Draw(allZero, 100).at("first"), 100);
}

// The 5.0 must leave the sum too: if it still counted, "asked" would come up in 2.2 / 8.2, about
// 0.27 of the draws, instead of 0.69.
TEST(RandomWeight, EligibleDrawKeepsTheWeightsOfTheEligible) {
    engine::Random::InitState(9);
    RandomWeight<std::string> picker;
    picker.AddEntry("onRoad", 5.0f);
    picker.AddEntry("asked", 2.2f);
    picker.AddEntry("other", 1.0f);
    const auto counts = Draw(picker, 32000, [](const std::string& s) { return s != "onRoad"; });
    EXPECT_EQ(counts.count("onRoad"), 0u);
    EXPECT_NEAR(counts.at("asked") / 32000.0, 2.2 / 3.2, 0.01);
}

// Seeding twice with 11 and comparing the next value shows that the fruitless draw took no number
// in between.
TEST(RandomWeight, NoEligibleItemEndsTheDrawWithoutUsingTheRandomSource) {
    RandomWeight<std::string> picker;
    picker.AddEntry("fulfilled", 1.0f);
    engine::Random::InitState(11);
    EXPECT_FALSE(picker.GetRandom([](const std::string&) { return false; }).has_value());
    const float next = engine::Random::value();
    engine::Random::InitState(11);
    EXPECT_EQ(engine::Random::value(), next);
}

}  // namespace
