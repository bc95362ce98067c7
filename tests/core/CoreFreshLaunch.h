#pragma once

#include <gtest/gtest.h>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "support/FreshGame.h"

// A fresh launch of the game on an empty in-memory store: no records in memory, no content,
// empty catalogues and flags.
class CoreFreshLaunch : public testsupport::FreshGame {
protected:
    void SetUp() override {
        testsupport::FreshGame::SetUp();
        engine::AssetRegistry::Clear();
    }

    // The game quits and starts again on the same store.
    static void Relaunch() { GameLaunch::Reset(); }

    static prefs::PreferencesStore& Store() { return prefs::Preferences::Store(); }
};
