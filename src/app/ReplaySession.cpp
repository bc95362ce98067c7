#include "app/ReplaySession.h"

#include <fstream>

#include <fmt/format.h>

#include "app/Options.h"
#include "core/AccessibilityOptions.h"
#include "core/GameManager.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/FileText.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/RewardedVideoListener.h"
#include "replay/ContentHash.h"
#include "replay/ReplayText.h"
#include "street/GameController.h"

namespace app {

namespace {

using Outcome = replay::ReplayEvent::VideoOutcome;

std::optional<replay::ReplayResult> LastResult() {
    const auto& result = GameController::lastResult;
    if (!result) return std::nullopt;
    return replay::ReplayResult{result->won, result->points, result->coins, result->experience,
                                result->stars};
}

std::string Describe(const std::optional<replay::ReplayResult>& r) {
    if (!r) return "no result";
    return fmt::format("{} with {} points, {} coins, {} experience, {} stars",
                       r->won ? "won" : "lost", r->points, r->coins, r->experience, r->stars);
}

void DeliverVideo(Outcome outcome) {
    sdk::Ads::Deliver([outcome](sdk::RewardedVideoListener& listener) {
        if (outcome == Outcome::Failed) {
            listener.onRewardedVideoShowFailed();
        } else {
            listener.onRewardedVideoClosed(outcome == Outcome::Finished);
        }
    });
}

}  // namespace

std::string ReplaySession::GameVersion() {
    return GS_VERSION;
}

std::string ReplaySession::ContentHash() {
    return replay::ContentHash::Of(engine::ContentFolder::Get());
}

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
    if (r.gameVersion != GameVersion()) {
        return fmt::format("replay: recorded by game version {}, this is version {}", r.gameVersion,
                           GameVersion());
    }
    if (r.contentHash != ContentHash()) {
        return fmt::format("replay: recorded with content {}, this game has content {}",
                           r.contentHash, ContentHash());
    }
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

std::unique_ptr<ReplaySession> ReplaySession::Play(replay::Replay r) {
    GameManager::SetSelectedCharacter(static_cast<Profile::CharacterType>(r.character));
    AccessibilityOptions::SetTapToToggle(r.tapToToggle);
    AccessibilityOptions::SetReducedMotion(r.reducedMotion);
    auto session = std::make_unique<ReplaySession>();
    session->player_ = std::make_unique<replay::ReplayPlayer>(std::move(r), DeliverVideo);
    session->player_->Begin();
    return session;
}

std::unique_ptr<ReplaySession> ReplaySession::Record(std::filesystem::path file, std::uint32_t seed,
                                                     const Options& options) {
    replay::Replay header;
    header.gameVersion = GameVersion();
    header.contentHash = ContentHash();
    header.seed = seed;
    header.recordGame = options.gameType == "Record";
    header.chapter = options.chapter.value_or(0);
    header.level = options.level.value_or(0);
    header.character = static_cast<int>(GameManager::GetSelectedCharacter());
    header.tapToToggle = AccessibilityOptions::TapToToggle();
    header.reducedMotion = AccessibilityOptions::ReducedMotion();
    header.width = render::Screen::width();
    header.height = render::Screen::height();
    auto session = std::make_unique<ReplaySession>();
    session->recorder_ = std::make_unique<replay::ReplayRecorder>(std::move(header));
    session->file_ = std::move(file);
    return session;
}

double ReplaySession::FrameSeconds(double seconds) {
    if (player_) return player_->FrameSeconds();
    return recorder_ ? recorder_->FrameSeconds(seconds) : seconds;
}

void ReplaySession::InputPhase() {
    if (recorder_) recorder_->InputPhase();
    if (player_) player_->InputPhase();
}

bool ReplaySession::WriteRecording() {
    if (!recorder_ || written_) return true;
    written_ = true;
    if (!finished_) finished_ = replay::ReplayText::Write(recorder_->Finish(LastResult()));
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << *finished_;
    out.close();
    if (!out) {
        engine::Log::Error(fmt::format("Replay: {} could not be written", file_.string()));
        return false;
    }
    engine::Log::Info(fmt::format("Replay: written to {}", file_.string()));
    return true;
}

std::optional<std::string> ReplaySession::FinishedText() {
    // One game is recorded: a later game of the same run has no replay to hand out.
    if (!recorder_ || !GameController::lastResult || handedOut_) return std::nullopt;
    if (!finished_) finished_ = replay::ReplayText::Write(recorder_->Finish(LastResult()));
    handedOut_ = true;
    return finished_;
}

std::string ReplaySession::Mismatch() const {
    if (!player_ || !player_->replay().result) return {};
    const auto played = LastResult();
    if (played == player_->replay().result) return {};
    return fmt::format("replay: the game came to {}, the replay claims {}", Describe(played),
                       Describe(player_->replay().result));
}

}  // namespace app
