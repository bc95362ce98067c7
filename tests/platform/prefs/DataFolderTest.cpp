/*
 * Checks how DataFolder derives the data folder and the profile path. The environment values are
 * passed as arguments, so the tests need not change the process environment.
 */
#include "platform/prefs/DataFolder.h"

#include <gtest/gtest.h>

namespace prefs {
namespace {

TEST(DataFolderTest, FollowsXdgDataHomeThenHome) {
    const struct {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"XDG_DATA_HOME wins", "/data/xdg", "/home/ann", "/data/xdg/gassy-street"},
        {"unset XDG_DATA_HOME", nullptr, "/home/ann", "/home/ann/.local/share/gassy-street"},
        {"empty XDG_DATA_HOME", "", "/home/ann", "/home/ann/.local/share/gassy-street"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/ann",
         "/home/ann/.local/share/gassy-street"},
        {"no home at all", nullptr, "", "gassy-street"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFolder::FromEnvironment(c.xdgDataHome, c.home), c.expected);
    }
}

TEST(DataFolderTest, TheProfileIsProfileDbInTheFolder) {
    EXPECT_EQ(DataFolder::ProfileFile("/data/gassy-street"), "/data/gassy-street/profile.db");
}

}  // namespace
}  // namespace prefs
