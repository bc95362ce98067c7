#pragma once

#include "core/GameLaunch.h"
#include "platform/prefs/Preferences.h"
#include "support/FreshLaunch.h"

namespace testsupport {

// A fresh launch of the game on an empty in-memory store: the world as FreshLaunch leaves it
// and every value of the game's launch state as a new launch finds it. Tests of the street
// and above reset the street's state as well (StreetGame::Reset).
class FreshGame : public FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        prefs::Preferences::ResetToMemory();
        GameLaunch::Reset();
    }
    void TearDown() override {
        FreshLaunch::TearDown();  // the world's objects go first: they may still reach the state
        GameLaunch::Reset();
        prefs::Preferences::ResetToMemory();  // lets go of a file store
    }
};

}  // namespace testsupport
