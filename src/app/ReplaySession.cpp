/*
 * Records street games or plays one back, driven by two hooks that Attach sets: the scene hook
 * starts a street, the recorder hook answers each booking. Between them the frame loop passes its
 * frame time and input through the session, which hands them to the recorder or the player. A
 * session has one or the other, since StartStreet returns before making a recorder when there is a
 * player. A replay file goes through Load before a session is built from it, and Mismatch compares
 * the outcome with the replay's claim afterwards.
 */
#include "app/ReplaySession.h"

#include <fstream>

#include <fmt/format.h>

#include "app/Options.h"
#include "core/AccessibilityOptions.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/FileText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "replay/ContentHash.h"
#include "replay/ReplayAdService.h"
#include "replay/ReplayText.h"
#include "street/GameController.h"

namespace app {

namespace {

constexpr const char* kStreetScene = "RecordGameScene";

std::string Describe(const std::optional<replay::ReplayResult>& r) {
    if (!r) return "no result";
    return fmt::format("{} with {} points, {} coins, {} experience, {} stars",
                       r->won ? "won" : "lost", r->points, r->coins, r->experience, r->stars);
}

}  // namespace

std::string ReplaySession::GameVersion() {
    return GS_VERSION;
}

std::string ReplaySession::ContentHash() {
    return replay::ContentHash::Of(engine::ContentFolder::Get());
}

// The size is checked before the text is read, so an oversized file never gets into memory.
// Parsing and the comparison with this build follow; the first step that fails gives the error,
// and `replay` stays empty.
ReplaySession::Loaded ReplaySession::Load(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, fmt::format("replay: {} cannot be read", file.string())};
    if (size > replay::ReplayText::kMaxBytes) {
        return {std::nullopt, fmt::format("replay: {} bytes, more than the {} a replay may have",
                                          size, replay::ReplayText::kMaxBytes)};
    }
    const auto text = engine::FileText::Read(file);
    if (!text) return {std::nullopt, fmt::format("replay: {} cannot be read", file.string())};
    auto read = replay::ReplayText::Read(*text);
    if (!read.replay) return {std::nullopt, read.error};
    if (auto why = Incompatible(*read.replay); !why.empty()) return {std::nullopt, why};
    return {std::move(read.replay), {}};
}

std::string ReplaySession::Incompatible(const replay::Replay& r) {
    // Version and content must match exactly, since playback repeats the inputs and relies on the
    // same rules and content to reach the same result.
    if (r.gameVersion != GameVersion()) {
        return fmt::format("replay: recorded by game version {}, this is version {}", r.gameVersion,
                           GameVersion());
    }
    if (r.contentHash != ContentHash()) {
        return fmt::format("replay: recorded with content {}, this game has content {}",
                           r.contentHash, ContentHash());
    }
    // The playback constructor casts this number to CharacterType, so one past the last character
    // is turned away here.
    if (r.character > static_cast<int>(Profile::CharacterType::Rachel)) {
        return fmt::format("replay: character {} does not exist", r.character);
    }
    return {};
}

void ReplaySession::ChooseGame(const replay::Replay& r, Options& options) {
    options.seed = r.seed;
    options.gameType = r.recordGame ? "Record" : "Levels";
    options.chapter = r.chapter;
    options.level = r.level;
}

// Both the recording's claim and the check in Mismatch are built here, so a field added to the
// result has to be filled in this one place for the two to stay comparable.
std::optional<replay::ReplayResult> ReplaySession::Booked() {
    const auto& result = GameController::lastResult;
    if (!result) return std::nullopt;
    return replay::ReplayResult{result->won, result->points, result->streetCoins,
                                result->streetExperience, result->stars};
}

ReplaySession::ReplaySession(std::optional<std::uint32_t> firstSeed,
                             std::optional<std::filesystem::path> file)
    : nextSeed_(firstSeed), file_(std::move(file)) {}

// The settings below are those StartStreet wrote into the header, put back before the street
// begins. The replay is moved into the player near the end, so whatever still reads `r` must stand
// above that line.
ReplaySession::ReplaySession(replay::Replay r) : nextSeed_(r.seed) {
    GameManager::SetSelectedCharacter(static_cast<Profile::CharacterType>(r.character));
    AccessibilityOptions::SetTapToToggle(r.tapToToggle);
    AccessibilityOptions::SetReducedMotion(r.reducedMotion);
    Profile::SetRatePanelNeverClick(r.rateNever);
    Profile::SetRatePanelLevelWinCount(r.rateLevelWins);
    Profile::SetRatePanelRecordScoreCount(r.rateRecordScores);
    sdk::Ads::Install(std::make_unique<replay::ReplayAdService>(r));
    player_ = std::make_unique<replay::ReplayPlayer>(std::move(r));
    player_->Begin();
}

ReplaySession::~ReplaySession() {
    // The hooks capture `this` and would outlive the session if they were not cleared. A session
    // that was never attached leaves them alone, as they may belong to another.
    if (!attached_) return;
    engine::SceneManager::SetSceneEnterHook({});
    FinishedGames::SetRecorder({});
}

void ReplaySession::Attach() {
    attached_ = true;
    engine::SceneManager::SetSceneEnterHook(
        [this](const std::string& scene) { SceneEntered(scene); });
    FinishedGames::SetRecorder([this] { return Finished(); });
}

void ReplaySession::SceneEntered(const std::string& scene) {
    // A scene switch drops the recording in progress, so entering the street again begins a new
    // one. The player is kept.
    recorder_.reset();
    if (scene == kStreetScene) StartStreet();
}

// A street starts the same wherever it was chosen: the random source seeded afresh with a
// seed the replay keeps, and the clocks written down (or, played back, put where the
// recording found them), so that nothing the menus did before changes how it plays.
void ReplaySession::StartStreet() {
    // The given seed is used up by the first street: with --seed 7 that street gets 7 and the next
    // one draws its own. NextSeed is called even when a seed is waiting, but InitState sets the
    // source afresh right after, so that draw does not change the street.
    const std::uint32_t seed =
        std::exchange(nextSeed_, std::nullopt).value_or(engine::Random::NextSeed());
    engine::Random::InitState(seed);
    if (player_) {
        player_->StartStreet();
        return;
    }
    // The tutorial's street is no game of the board: it books nothing.
    if (GameController::isTutor) return;
    // The fingerprint is worked out for the first recorded street and kept for the later ones.
    if (contentHash_.empty()) contentHash_ = ContentHash();
    replay::Replay header;
    header.gameVersion = GameVersion();
    header.contentHash = contentHash_;
    header.seed = seed;
    header.recordGame = GameManager::GameType() == ::GameType::Record;
    header.chapter = GameManager::SelectedChapter();
    header.level = GameManager::SelectedLevel();
    header.character = static_cast<int>(GameManager::GetSelectedCharacter());
    header.tapToToggle = AccessibilityOptions::TapToToggle();
    header.reducedMotion = AccessibilityOptions::ReducedMotion();
    header.width = render::Screen::width();
    header.height = render::Screen::height();
    header.clocks = engine::World::GetClocks();
    header.rateNever = Profile::RatePanelNeverClick();
    header.rateLevelWins = Profile::RatePanelLevelWinCount();
    header.rateRecordScores = Profile::RatePanelRecordScoreCount();
    header.videoReady = sdk::Ads::Service().isLoaded(sdk::AdType::REWARDED_VIDEO);
    recorder_ = std::make_unique<replay::ReplayRecorder>(std::move(header));
}

// Called at each booking. In playback it notes the frame for Mismatch and returns nothing, as
// there is no recorder. Otherwise it packs the replay so far with the result; the recorder stays
// in place, so a game continued after a loss can book again with a longer replay.
std::optional<FinishedGameReplay> ReplaySession::Finished() {
    if (player_) bookedFrame_ = player_->FramesPlayed();
    const auto& result = GameController::lastResult;
    if (!recorder_ || !result) return std::nullopt;
    const replay::Replay& r = recorder_->replay();
    FinishedGameReplay game;
    game.replay = replay::ReplayText::Write(recorder_->Finish(Booked()));
    game.street = r.seed;
    game.bookings = result->bookings;
    game.recordGame = r.recordGame;
    game.chapter = r.chapter;
    game.level = r.level;
    game.won = result->won;
    game.points = result->points;
    game.stars = result->stars;
    game.coins = result->streetCoins;
    game.experience = result->streetExperience;
    return game;
}

// Playback ignores the measured time and uses the player's frame times. While recording, the
// recorder decides what the frame gets; with neither, as in the menus, the time passes unchanged.
double ReplaySession::FrameSeconds(double seconds) {
    if (player_) return player_->FrameSeconds();
    return recorder_ ? recorder_->FrameSeconds(seconds) : seconds;
}

void ReplaySession::InputPhase() {
    if (recorder_) recorder_->InputPhase();
    if (player_) player_->InputPhase();
}

bool ReplaySession::WriteRecording(bool runEnds) {
    if (!file_) return true;
    std::string text;
    const auto& last = FinishedGames::Last();
    // A changed booking count marks a game not yet written: when a continued game goes from 1
    // booking to 2, the file is replaced by the longer replay. The count is stored before the
    // write, so a failure is reported once and not again on each call.
    if (last && last->bookings != writtenBookings_) {
        text = last->replay;
        writtenBookings_ = last->bookings;
    } else if (runEnds && !written_ && recorder_) {
        text = replay::ReplayText::Write(recorder_->Finish(std::nullopt));
    } else {
        return true;
    }
    written_ = true;
    std::ofstream out(*file_, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so the test below also sees an error that shows up
    // only then, such as a full disk.
    out.close();
    if (!out) {
        engine::Log::Error(fmt::format("Replay: {} could not be written", file_->string()));
        return false;
    }
    engine::Log::Info(fmt::format("Replay: written to {}", file_->string()));
    return true;
}

std::string ReplaySession::Mismatch() const {
    // A replay that claims no result has nothing to be held to and passes.
    if (!player_ || !player_->replay().result) return {};
    const auto played = Booked();
    // Both sides are optional, so a playback that booked nothing also differs from a claim and is
    // described as "no result".
    if (played != player_->replay().result) {
        return fmt::format("replay: the game came to {}, the replay claims {}", Describe(played),
                           Describe(player_->replay().result));
    }
    // A claim holds for the frame that booked it: frames played on after it would make
    // another file of the same game.
    if (bookedFrame_ != player_->replay().FrameCount()) {
        // For example, a result booked in frame 1150 of a replay with 1200 frames ends here, even
        // though the points agree.
        return fmt::format(
            "replay: the game booked its result in frame {}, the replay goes on to "
            "frame {}",
            bookedFrame_, player_->replay().FrameCount());
    }
    return {};
}

}  // namespace app
