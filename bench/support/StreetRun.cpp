/*
 * Brings the process to a repeatable point with a record game under way, then advances it one
 * frame at a time. StartStreet has to come first, because it opens the scene that StepPlaying
 * steps and reloads. Both work on process-wide state, so there is one street at a time and a
 * second StartStreet replaces the first.
 */
#include "support/StreetRun.h"

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneContent.h"
#include "scenes/SceneList.h"
#include "scenes/StreetSelection.h"
#include "street/AutoPlayer.h"
#include "street/GameController.h"
#include "street/StreetGame.h"

namespace benchsupport {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

void StartStreet(std::uint32_t seed, int chapter) {
    engine::Log::SetEcho(false);
    engine::World::Reset();
    prefs::Preferences::ResetToMemory();
    engine::AssetRegistry::Clear();
    GameLaunch::Reset();
    StreetGame::Reset();
    audio::Audio::UseRecording();
    audio::Haptics::UseRecording();
    sdk::Analytics::UseRecording();
    engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
    engine::SceneManager::ClearRegistry();
    scenes::RegisterAllScenes();
    scenes::SceneContent::Load(GS_CONTENT_DIR);
    Content::LoadAtStartUp(GS_CONTENT_DIR);
    Profile::CheckData();
    scenes::StreetSelection::Select(::GameType::Record, chapter, 0);
    AutoPlayer::enabled = true;
    // Seeded right before the scene opens, so random numbers drawn while the content loads cannot
    // shift the game's sequence.
    engine::Random::InitState(seed);
    engine::SceneManager::Open("RecordGameScene");
    // 600 steps are 10 s of game time. They do not look at lastResult, so a game lost here is
    // restarted by the first StepPlaying.
    for (int i = 0; i < 600; ++i) engine::World::Step(kFrame);  // loading and the first traffic
}

void StepPlaying() {
    if (GameController::lastResult) {
        // Cleared so that the same result does not reload the scene again on the next frame.
        GameController::lastResult.reset();
        engine::SceneManager::ReloadActiveScene();
    }
    engine::World::Step(kFrame);
}

}  // namespace benchsupport
