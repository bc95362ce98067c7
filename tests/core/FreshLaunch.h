#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PreferencesStore.h"

// Each test starts as a fresh launch on an empty in-memory store.
class FreshLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs::Preferences::ResetToMemory();
        engine::AssetRegistry::Clear();
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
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
