#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/FreshGame.h"

// The game starts on the profile file `file`, as a launch after a kill does: the launch
// state afresh, the records read, the chapters and characters made where missing.
inline void LaunchOnFile(const std::filesystem::path& file) {
    prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file));
    GameLaunch::Reset();
    Profile::CheckData();
    GameManager::GetChapters();
    GameManager::GetCharacters();
}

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
