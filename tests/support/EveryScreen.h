#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "services/SaveStatusIndicator.h"
#include "services/SoundStatusNotice.h"
#include "support/FakeScoreService.h"

namespace testsupport {

// Shows an object and everything under it, so hidden panels are laid out too.
inline void ShowAll(engine::GameObject& object) {
    object.SetActive(true);
    for (std::size_t i = 0; i < object.childCount(); ++i) ShowAll(*object.GetChild(i));
}

// Every screen a player can meet at once, for tests that measure all of their labels and
// controls: each scene of the menus and the street, with every object of it shown (its hidden
// panels too), over the main menu the screens the platform opens over itself (video, consent
// form, leaderboard with the shared board, name panel), and in each the not-saved and no-sound
// banners. Calls `visit(sceneName, scene)` for each; the profile is left on a store that is not
// saved.
template <class Visit>
void ForEveryScreenShown(Visit&& visit) {
    prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
        prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
    sdk::ConsentForm form(nullptr);
    for (const char* sceneName : {"SplashScene", "LoadingScene", "MainMenuScene",
                                  "ChooseLevelsScene", "ChooseCharacterScene", "RecordGameScene"}) {
        ASSERT_TRUE(engine::SceneManager::Open(sceneName));
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        if (std::string_view(sceneName) == "MainMenuScene") {
            sdk::AdOverlay::Open();
            sdk::ConsentDialog::Open(form);
            // With the shared board beside the local list, every line of it, under the
            // longest name the suggestions make, and the panel that changes the name.
            sdk::SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(
                std::make_shared<testsupport::FakeScoreService>()));
            sdk::SharedLeaderboard::Rename("Glücklicher Dachs");
            sdk::LeaderboardScreen::Open();
            sdk::NamePanel::Open();
        }
        SaveStatusIndicator::Pump();
        SoundStatusNotice::Pump(true);
        for (std::size_t i = 0; i < scene.rootCount(); ++i) ShowAll(*scene.GetRoot(i));
        visit(sceneName, scene);
    }
    SoundStatusNotice::Pump(false);
}

}  // namespace testsupport
