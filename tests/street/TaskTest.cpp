/*
 * Checks two small pieces of arithmetic with tables of cases: when a task counts as completed or
 * as 80 percent done, and how a float is rounded to an integer.
 */
#include "street/Task.h"

#include <gtest/gtest.h>

#include "core/RoundHalfEven.h"

namespace {

TEST(Task, APointsTaskCountsAsDoneAtEightyPercentTruncated) {
    struct Case {
        ::Tasks type;
        int objective, collected;
        bool completed, complete80;
    };
    // Collecting more than the objective, as in 3 of 2, still completes a task, and an objective
    // of 0 is complete from the start.
    const Case cases[] = {
        {::Tasks::Points, 25, 20, false, true},  // 25 x 0.8 = 20
        {::Tasks::Points, 25, 19, false, false},
        {::Tasks::Points, 24, 19, false, true},  // 19.2 truncates to 19
        {::Tasks::Points, 100, 100, true, true},
        {::Tasks::Points, 1, 0, false, true},    // 0.8 truncates to 0
        {::Tasks::Vehicle, 5, 4, false, false},  // only points have the 80 % rule
        {::Tasks::Sidewalk, 2, 3, true, true},
        {::Tasks::Subsidiary, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        Task task;
        task.type = c.type;
        task.objective = c.objective;
        task.collected = c.collected;
        EXPECT_EQ(task.completed(), c.completed) << c.objective << "/" << c.collected;
        EXPECT_EQ(task.complete80(), c.complete80) << c.objective << "/" << c.collected;
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    // A tie goes to the even side in both directions: 1.5 and 2.5 both give 2, and -3.5 gives -4.
    // Other values go to the nearest integer, so 3.6 gives 4.
    for (const Case c :
         {Case{7.5f, 8}, Case{2.5f, 2}, Case{0.5f, 0}, Case{1.5f, 2}, Case{10.25f, 10},
          Case{3.6f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{0, 0}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

}  // namespace
