/*
 * Sets up the services of a run and keeps them going. Start reads the settings and installs ads,
 * analytics, game services and the leaderboards, choosing file-backed or in-memory ones by whether
 * there is a data folder. Pump and Stop work on what Start put in place, so Start comes first and
 * Stop last. The class holds no state of its own; everything is reached through the static
 * functions of the sdk classes.
 */
#include "app/PlatformServices.h"

#include "core/FinishedGames.h"
#include "platform/engine/Time.h"
#include "platform/prefs/DataFolder.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/AnswerThreads.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/InstallReferrer.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/LocalAdService.h"
#include "platform/sdk/MemoryLeaderboardStore.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/sdk/ScoreServiceAddress.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/sdk/SqliteLeaderboardStore.h"
#include "services/MonetizationController.h"

namespace app {

void PlatformServices::Start(const std::filesystem::path& contentDir,
                             const std::optional<std::filesystem::path>& dataFolder,
                             const std::optional<std::string>& scores) {
    const auto settings = sdk::SdkSettings::Load(contentDir / "settings.json");
    MonetizationController::appKey = settings.adAppKey;
    auto ads = std::make_unique<sdk::LocalAdService>(settings);
    ads->SetOverlay([](bool show) {
        if (show) sdk::AdOverlay::Open();  // it closes itself when the video ends
    });
    // Install takes over the service and leaves `ads` empty, so the overlay has to be set before
    // this line.
    sdk::Ads::Install(std::move(ads));
    sdk::ConsentForm::SetDialog([](sdk::ConsentForm& form) { sdk::ConsentDialog::Open(form); });
    sdk::GameServices::SetLeaderboardScreen([] { sdk::LeaderboardScreen::Open(); });
    if (dataFolder) {
        sdk::Analytics::Install(
            std::make_shared<sdk::JsonLinesAnalytics>(*dataFolder / settings.analyticsFileName));
    } else {
        sdk::Analytics::Install(std::make_shared<sdk::RecordingAnalytics>());
    }
    sdk::DependencyCheck::Configure(sdk::DependencyStatus::Available,
                                    settings.dependencyCheckSeconds);
    sdk::InstallReferrer::Configure(settings.installReferrer);
    // Both branches end as the same store type, so nothing below has to know whether scores reach
    // the profile file or last just for the run.
    std::unique_ptr<sdk::LeaderboardStore> leaderboard =
        dataFolder ? sdk::SqliteLeaderboardStore::OpenOrFallback(
                         prefs::DataFolder::ProfileFile(*dataFolder))
                   : std::make_unique<sdk::MemoryLeaderboardStore>();
    sdk::GameServices::Configure(std::move(leaderboard), settings.signInSucceeds,
                                 settings.playerName);
    sdk::GameServices::SetLeaderboardId(settings.leaderboardId);
    // The shared leaderboard plays only for a profile of the player's own, never for the
    // demo's or a replay's.
    if (dataFolder) {
        // When Find yields no address, Configure is skipped and the run goes on with the
        // leaderboard store set up above.
        if (const auto address = sdk::ScoreServiceAddress::Find(dataFolder, scores))
            sdk::SharedLeaderboard::Configure(sdk::HttpTransport::ForAddress(*address));
    }
    // Each booked game, right after its result panel opened and reported the experience.
    if (sdk::SharedLeaderboard::IsOn()) {
        // `street` holds the street's seed, as ReplaySession::Finished fills it, and goes out as
        // decimal text: seed 42 becomes "42".
        FinishedGames::SetListener([](const FinishedGameReplay& game) {
            sdk::SharedLeaderboard::Submit(game.replay, std::to_string(game.street));
        });
    }
}

void PlatformServices::Pump() {
    sdk::AnswerThreads::RunDue();
    sdk::Ads::Pump();
    sdk::SharedLeaderboard::Pump(engine::Time::unscaledTime);
}

void PlatformServices::Stop() {
    // Each join blocks, so leaving the game can take as long as the slowest answer still pending.
    sdk::DependencyCheck::JoinAll();
    sdk::InstallReferrer::JoinAll();
    sdk::GameServices::JoinAll();
    sdk::SharedLeaderboard::Reset();  // what is still queued stays in the profile
}

}  // namespace app
