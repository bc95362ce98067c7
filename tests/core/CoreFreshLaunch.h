#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "support/FreshLaunch.h"

// A fresh launch of the game on an empty in-memory store: no records in memory, no content,
// empty catalogues and flags.
class CoreFreshLaunch : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        testsupport::FreshLaunch::SetUp();
        prefs::Preferences::ResetToMemory();
        engine::AssetRegistry::Clear();
        ResetStatics();
    }

    // The game quits and starts again on the same store.
    static void Relaunch() { ResetStatics(); }

    static prefs::PreferencesStore& Store() { return prefs::Preferences::Store(); }

private:
    static void ResetStatics() {
        Profile::ResetStatics();
        GameManager::ResetStatics();
        Content::ResetStatics();
    }
};
