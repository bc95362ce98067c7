#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "app/BalanceTool.h"
#include "app/GamePaths.h"
#include "app/PlatformServices.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "menus/LanguageTable.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlAudioManager.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlBasePath.h"
#include "platform/backend/sdl/SdlHaptics.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/WebHaptics.h"
#endif
#include "platform/engine/Application.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogFile.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneContent.h"
#include "scenes/SceneList.h"
#include "scenes/StreetSelection.h"
#include "services/MonetizationController.h"
#include "services/SaveStatusIndicator.h"
#include "services/SoundStatusNotice.h"
#include "street/AutoPlayer.h"
#include "street/GameController.h"

namespace app {

namespace {
// The demo plays until its game has booked a result; this many frames (20 minutes of a
// headless run) at most.
constexpr long long kDemoFrames = 60LL * 60 * 20;
constexpr long long kDeferredSoundsFrame = 30;
constexpr const char* kStreetScene = "RecordGameScene";
constexpr const char* kMainMenuScene = "MainMenuScene";
// How long a run without sound says so on screen, from launch.
constexpr std::chrono::seconds kNoSoundNoticeTime{12};
// Size of screenshots drawn by the software renderer.
constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;

std::string SceneNames() {
    std::string names;
    for (const auto& name : engine::SceneManager::RegisteredNames()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}
}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
}

std::optional<long long> App::FrameLimit() const {
    if (options_.frames) return options_.frames;
    if (options_.demo) return kDemoFrames;
    return std::nullopt;
}

std::unique_ptr<backend::Backend> App::MakeBackend() const {
    if (options_.screenshot) {
        const auto [width, height] =
            options_.size.value_or(std::pair{kScreenshotWidth, kScreenshotHeight});
        if (auto offscreen = backend::OffscreenBackend::Open(
                width, height, options_.frames.value_or(1), *options_.screenshot)) {
            return offscreen;
        }
        return nullptr;
    }
    if (!options_.headless) {
        backend::SdlBackend::WindowOptions window;
        if (options_.size) std::tie(window.width, window.height) = *options_.size;
        if (auto opened = backend::SdlBackend::Open(window)) return opened;
        // Played on without a window, the game would run on invisibly with nobody to stop it.
        std::fprintf(stderr,
                     "gassy-street: no window could be opened (no display?); --headless runs "
                     "the game without one\n");
        return nullptr;
    }
    return std::make_unique<backend::HeadlessBackend>();
}

void App::StartAudio() {
    // Headless runs keep the recording manager and haptics: silent, and readable by tests;
    // they need the sounds' names only.
    if (options_.headless) {
        audio::Audio::Manager().SetBank(
            audio::SoundSetLoader::LoadNames(engine::ContentFolder::Get()));
        return;
    }
    auto manager = backend::SdlAudioManager::Open();
    // Without a device or the mixer the backend hands a silent stand-in over.
    noSound_ = dynamic_cast<backend::SdlAudioManager*>(manager.get()) == nullptr;
    audio::Audio::Install(std::move(manager));
#ifdef __EMSCRIPTEN__
    audio::Haptics::Install(backend::WebHaptics::Open());
#else
    audio::Haptics::Install(backend::SdlHaptics::Open());
#endif
    auto rendering = audio::SoundSetLoader::LoadInBackground(engine::ContentFolder::Get());
    audio::Audio::Manager().SetBank(std::move(rendering.names));
    renderedSounds_ = std::move(rendering.bank);
}

void App::TakeRenderedSounds() {
    if (!renderedSounds_.valid()) return;
    const std::future_status status = renderedSounds_.wait_for(std::chrono::seconds(0));
    if (status == std::future_status::timeout) return;
    // A deferred rendering (the browser build's, which has no threads) runs here, on the frame
    // loop: half a second in, when the start-up scene shows and its real-time wait runs on
    // meanwhile, rather than before the first frame.
    if (status == std::future_status::deferred && frames_ < kDeferredSoundsFrame) return;
    audio::Audio::Manager().SetBank(renderedSounds_.get());
}

int App::ExportSounds() const {
    const auto bank = audio::SoundSetLoader::Load(engine::ContentFolder::Get());
    const bool written = audio::SoundSetLoader::Export(*bank, *options_.exportSounds);
    std::printf("export-sounds: %zu sounds to %s\n", bank->Size(),
                options_.exportSounds->string().c_str());
    return written && bank->Size() > 0 ? 0 : 1;
}

std::string App::SelectGame() const {
    const bool chosen = options_.gameType || options_.demo;
    if (!chosen) {
        if (options_.chapter || options_.level) return "--chapter and --level need --game-type";
        return {};
    }
    const ::GameType type = options_.gameType == "Record" ? ::GameType::Record : ::GameType::Levels;
    return scenes::StreetSelection::Select(type, options_.chapter.value_or(0),
                                           options_.level.value_or(0));
}

void App::PrintDemoResult(std::uint32_t seed, long long frames) const {
    const auto& result = GameController::lastResult;
    if (!result) {
        std::printf("demo: no result after %lld frames (seed %u)\n", frames, seed);
        return;
    }
    std::printf(
        "demo: %s chapter %d level %d: %d points, %d coins, %d stars (seed %u, %lld frames)\n",
        result->won ? "won" : "lost", options_.chapter.value_or(0), options_.level.value_or(0),
        result->points, result->coins, result->stars, seed, frames);
}

void App::PrintDemoStats() const {
    const auto& result = GameController::lastResult;
    const auto& stats = AutoPlayer::stats;
    const float play = stats.playSeconds > 0 ? stats.playSeconds : 1;
    std::printf(
        "stats: result=%s seconds=%.2f points=%d coins=%d experience=%d stars=%d cover=%.4f "
        "held=%.4f lost-by=%s\n",
        !result ? "none" : (result->won ? "won" : "lost"), stats.playSeconds,
        result ? result->points : 0, result ? result->coins : 0, result ? result->experience : 0,
        result ? result->stars : 0, stats.coveredSeconds / play, stats.heldSeconds / play,
        !result || result->won ? "none" : (stats.burst ? "burst" : "caught"));
}

int App::Run() {
    if (const auto stopped = Begin()) return *stopped;
    while (Frame()) {
    }
    return End();
}

std::optional<int> App::Begin() {
    // Cold start: from here to the first frame the main menu draws (reported once).
    launched_ = std::chrono::steady_clock::now();
    GamePaths::Resolve(backend::SdlBasePath::Get()).Apply();
    if (options_.exportSounds) return ExportSounds();
    if (options_.balance) return BalanceTool(options_).Run();
    if (options_.replay) {
        auto loaded = ReplaySession::Load(*options_.replay);
        if (!loaded.replay) {
            std::fprintf(stderr, "gassy-street: %s\n", loaded.error.c_str());
            return 2;
        }
        ReplaySession::ChooseGame(*loaded.replay, options_);
        toReplay_ = std::move(loaded.replay);
    }
    scenes::RegisterAllScenes();
    // A chosen game (--game-type, --demo) starts on the street unless a scene is named.
    const bool gameChosen = options_.demo || options_.gameType;
    const bool memoryProfile = (options_.demo && !options_.dataDir) || options_.replay;
    const std::string first =
        options_.scene.value_or(gameChosen ? kStreetScene : scenes::FirstScene());
    if (!engine::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "gassy-street: --scene %s: no such scene (scenes: %s)\n",
                     first.c_str(), SceneNames().c_str());
        return 2;
    }

    seed_ = options_.seed.value_or(std::random_device{}());
    engine::Random::InitState(seed_);
    engine::Log::Info(fmt::format("Random seed {}", seed_));

    // The demo plays on a fresh profile of its own and leaves the player's files alone.
    // So does a replay: it plays on the fresh profile the recorded selections are put into.
    const bool ownFiles = !memoryProfile;
    const auto folder = options_.dataDir.value_or(prefs::DataFolder::Default());
    if (!ownFiles) {
        prefs::Preferences::ResetToMemory();
        engine::Log::Info("Profile: in memory (demo)");
    } else if (const auto stopped = UseProfile(folder)) {
        return stopped;
    }

    // Templates and layouts first, then the data assets that name them; the data assets
    // before the profile: the profile finds the current chapter by its asset name.
    // Content that cannot be used stops here, with its one error line already logged.
    scenes::SceneContent::Load(engine::ContentFolder::Get(), /*spritesOnDemand=*/true);
    if (!Content::LoadAtStartUp(engine::ContentFolder::Get())) return 1;
    Profile::CheckData();
    // Every screen opens in the player's language, the street too when it comes first.
    LanguageTable::ApplyStoredLanguage();
    if (const std::string error = SelectGame(); !error.empty()) {
        std::fprintf(stderr, "gassy-street: %s\n", error.c_str());
        return 2;
    }
    AutoPlayer::enabled = options_.autoplay || options_.demo;
    AutoPlayer::style = options_.player == "human"    ? AutoPlayer::Style::HumanLike
                        : options_.player == "screen" ? AutoPlayer::Style::ScreenOnly
                                                      : AutoPlayer::Style::Perfect;
    engine::World::SetInputPhase([this] {
        if (replay_) replay_->InputPhase();
        ui::EventSystem::DispatchQueued();
    });

    backend_ = MakeBackend();
    if (!backend_) return 1;
    StartAudio();
    PlatformServices::Start(engine::ContentFolder::Get(),
                            ownFiles ? std::optional(folder) : std::nullopt, options_.scores);
    // Headless frames run faster than real time: the analytics check answers at once, so a
    // run reaches the main menu after the same frames every time.
    if (options_.headless) sdk::DependencyCheck::Configure(sdk::DependencyStatus::Available, 0);
    // The start-up scene initialises the ad SDK; a run that opens another scene first (a
    // game chosen on the command line) does it here, so its video buttons work.
    if (first != "SplashScene") MonetizationController::AdsInitialize();
    if (toReplay_) {
        replay_ = std::make_unique<ReplaySession>(std::move(*toReplay_));
    } else {
        // A game chosen on the command line plays its street on the run's seed.
        const auto firstSeed = first == kStreetScene ? std::optional(seed_) : std::nullopt;
        replay_ = std::make_unique<ReplaySession>(firstSeed, options_.record);
    }
    replay_->Attach();
    engine::World::SetDrawPhase([this] { backend_->Draw(); });
    engine::SceneManager::Open(first);
    limit_ = FrameLimit();
    return std::nullopt;
}

std::optional<int> App::UseProfile(const std::filesystem::path& folder) {
    const auto profile = prefs::DataFolder::ProfileFile(folder);
    auto lock = prefs::DataFolderLock::Outcome::Unavailable;
    folderLock_ = prefs::DataFolderLock::Take(folder, lock);
    if (lock != prefs::DataFolderLock::Outcome::TakenByAnotherCopy) {
        // The log in the data folder too (its lines so far included), where a player finds
        // it; a second copy leaves the first one's log alone.
        engine::LogFile::Open(folder);
        prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(profile));
        engine::Log::Info("Profile: " + profile.string());
        return std::nullopt;
    }
    // Two copies writing one profile would overwrite each other's progress. A run with a
    // window asks the player (the start-up scene); one without cannot, and stops.
    if (options_.headless || options_.screenshot) {
        std::fprintf(stderr,
                     "gassy-street: another copy of the game is running on the profile in %s; "
                     "this run stops without touching it (give it another --data-dir)\n",
                     folder.string().c_str());
        return 1;
    }
    prefs::Preferences::Install(prefs::SqlitePreferencesStore::CopyOfAnotherCopysProfile(profile));
    engine::Log::Warning("Profile: another copy of the game is running on " + profile.string() +
                         "; this copy plays on a copy of it that is not saved");
    return std::nullopt;
}

bool App::Frame() {
    if (!backend_->PumpEvents()) return false;
    PlatformServices::Pump();
    TakeRenderedSounds();
    SaveStatusIndicator::Pump();
    SoundStatusNotice::Pump(noSound_ &&
                            std::chrono::steady_clock::now() - launched_ < kNoSoundNoticeTime);
    // A scene switch happens after the frame's drawing: the scene active before the step
    // is the one this frame draws.
    const bool drawsMenu = engine::SceneManager::GetActiveScene().name() == kMainMenuScene;
    double seconds = fixedFrameSeconds_.value_or(backend_->NextFrameSeconds());
    if (replay_) seconds = replay_->FrameSeconds(seconds);
    engine::World::Step(seconds);
    backend_->Present();
    if (drawsMenu && !menuDrawn_) {
        menuDrawn_ = true;
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - launched_;
        engine::Log::Info(
            fmt::format("Start-up: the main menu's first frame drawn {:.0f} ms "
                        "after launch (frame {})",
                        took.count(), frames_ + 1));
    }
    ++frames_;
    if (limit_ && frames_ >= *limit_) return false;
    if (!replay_->WriteRecording(false)) return false;
    // A replay plays to its last frame: a continued game books more than once.
    if (options_.demo && GameController::lastResult) return false;
    if (replay_->PlayedOut()) return false;
    if (engine::Application::QuitRequested()) return false;
    return true;
}

int App::End() {
    engine::Log::Info(fmt::format("Stopped after {} frames in scene \"{}\"", frames_,
                                  engine::SceneManager::GetActiveScene().name()));
    PlatformServices::Stop();
    // Writes what the file still holds back and folds the WAL in, while the log still runs.
    prefs::Preferences::Close();
    const bool finished = backend_->Finish();
    engine::World::SetDrawPhase({});
    engine::World::SetInputPhase({});
    engine::LogFile::Close();
    if (!finished) return 1;
    if (!replay_->WriteRecording(true)) return 1;
    if (options_.demo || options_.replay) PrintDemoResult(seed_, frames_);
    if (const std::string mismatch = replay_->Mismatch(); !mismatch.empty()) {
        std::fprintf(stderr, "gassy-street: %s\n", mismatch.c_str());
        return 1;
    }
    if (options_.demo && options_.stats) PrintDemoStats();
    return 0;
}

}  // namespace app
