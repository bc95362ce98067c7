/*
 * Runs one street game from the loading screen to its result and on to the next scene. Start
 * launches initializeObjects, which resets the shared static state, has initTasks build taskList
 * and lifts the loading screen. Update then polls: a raised FartController::isFullFartBar leads to
 * Lose, met targets lead through checkForWin to Win, and both meet in EndPath, whose delayed panel
 * coroutine stops the clock, shows the panel and books the result. isWin and isLost bar each other
 * until a continue clears isLost. Time::timeScale at 0 is the pause, so waits that must pass
 * during it use real time.
 */
#include "street/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/ChooseLevelController.h"
#include "core/ContentLimits.h"
#include "core/FinishedGames.h"
#include "core/GameManager.h"
#include "core/Introductions.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "core/StreetReadiness.h"
#include "core/TaskWords.h"
#include "core/data/EnumNames.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsController.h"
#include "services/MonetizationController.h"
#include "services/ReducedMotion.h"
#include "services/SoundManagerController.h"
#include "services/StackedRows.h"
#include "street/FartController.h"
#include "street/GamePoints.h"
#include "street/LosePanelController.h"
#include "street/MainCharacterController.h"
#include "street/SideWalkElementsController.h"
#include "street/StealthFartController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "street/WinPanelController.h"

using engine::GameObject;
using engine::Time;

namespace {

const bool kAdded =
    (StreetReadiness::Add("GameController", [] { return GameController::initializing(); }), true);

constexpr render::Color kWhite{255, 255, 255, 255};
constexpr render::Color kGreen{0, 255, 0, 255};
constexpr render::Color kYellow{255, 235, 4, 255};
constexpr render::Color kOrange{255, 140, 0, 255};  // #FF8C00

constexpr int kRateEvery = 10;
constexpr float kRecordRatePoints = 200;
constexpr const char* kMainMenuScene = "MainMenuScene";
constexpr const char* kChooseLevelsScene = "ChooseLevelsScene";

// Whether the street can be left for `scene`. When it cannot, nothing of the game changes
// (a paused game stays paused on its panel) and one error line says why.
bool CanLeaveTo(const char* scene) {
    if (engine::SceneManager::IsRegistered(scene)) return true;
    engine::Log::Error(std::string("GameController: the scene \"") + scene +
                       "\" is not in this build; the game stays where it is");
    return false;
}

void Show(const engine::Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Two moves with a rest between: to y -100 in 0.25 s, 0.1 s still, then to `last` in 0.2 s, 0.55 s
// in all. The update is unscaled because the pause panel slides while Time::timeScale is 0.
void Slide(GameObject* body, engine::Vec3 last) {
    if (!body) return;
    ReducedMotion::Play(tween::Sequence::Create(*body)
                            .AppendMove({0, -100, 0}, 0.25f)
                            .AppendInterval(0.1f)
                            .AppendMove(last, 0.2f)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

std::int32_t CaughtCounter(::Tasks type) {
    switch (type) {
        case ::Tasks::Vehicle:
            return GameManager::VehiclesCaught();
        case ::Tasks::Subsidiary:
            return GameManager::SubsidiariesCaught();
        case ::Tasks::Sidewalk:
            return GameManager::SidewalksCaught();
        case ::Tasks::Points:
            // The cast drops the fraction, so 24.9 points read as 24 and a target of 25 is met
            // only at 25.
            return static_cast<std::int32_t>(GamePoints::PointsGame);
    }
    return 0;
}

template <class T>
const T* At(const std::vector<AssetRef<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void StopGameSounds() {
    audio::Audio::Manager().StopAllPausable();
    audio::Audio::Manager().StopMusic();
}

}  // namespace

// Gives null when the selection does not fit the loaded data; CurrentLevelPoints turns that into 0
// and initTasks into a street without tasks. The tutorial level of chapter 0 comes from
// GameManager::Chapter(), the other levels from the GameManager::chapters list.
AssetRef<LevelData> GameController::CurrentLevel() {
    const int chapter = GameManager::SelectedChapter();
    const int level = GameManager::SelectedLevel();
    const int tutorialLevel = ContentLimits::TutorialLevel();
    if (chapter == 0 && level == tutorialLevel) {
        const auto current = GameManager::Chapter();
        if (!current || current->levels.size() <= static_cast<std::size_t>(tutorialLevel))
            return nullptr;
        return current->levels[static_cast<std::size_t>(tutorialLevel)];
    }
    const ChapterData* data = At(GameManager::chapters, chapter);
    if (!data || level < 0 || static_cast<std::size_t>(level) >= data->levels.size())
        return nullptr;
    return data->levels[static_cast<std::size_t>(level)];
}

int GameController::CurrentLevelPoints() {
    const auto level = CurrentLevel();
    return level ? level->points : 0;
}

void GameController::Awake() {
    taskList.clear();
    IsContinued = false;
}

void GameController::Start() {
    // Stays up until initializeObjects is done. OnApplicationPause reads it, so leaving the window
    // during loading opens no pause panel, even though the time scale is back at 1 before the
    // loading screen goes.
    loadingScreenEnabled_ = true;
    Time::timeScale = 0;
    Show(loadingScreen, true);
    StartRoutine(initializeObjects());
    sdk::Ads::setRewardedVideoCallbacks(this);
}

void GameController::OnDisable() {
    taskList.clear();
}

void GameController::OnDestroy() {
    taskList.clear();
}

engine::Routine GameController::initializeObjects() {
    isLost = isWin = false;
    initializing_ = true;
    taskList.clear();
    Show(gamePointsTaskBar, false);
    Show(gamePointsBar, false);
    Show(taskBar, false);
    // These values are static and outlive the scene: a flag still raised from a lost game would
    // make Update lose the new one at once.
    FartController::isFullFartBar = false;
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    Time::timeScale = 1;
    Show(pausePanel, false);
    if (losePanel) losePanel->Hide();
    if (winPanel) winPanel->Hide();
    if (gamePointsCollected) gamePointsCollected->color = kWhite;
    for (const auto& row : taskObject) Show(row, false);
    Show(ruleHint, false);
    SoundManagerController::BackgroundChapterMusic(GameManager::SelectedChapter());
    StartRoutine(initTasks());

    // Awaited by name: g++ 12 destroys the temporaries of a co_await expression twice.
    auto loaded = engine::WaitUntil([] { return GameManager::IsRecordGameLoaded(); });
    co_await loaded;
    co_await engine::WaitForSecondsRealtime(kLoadingHoldSeconds);
    loadingScreenEnabled_ = false;
    Time::timeScale = 1;
    Show(loadingScreen, false);
}

engine::Routine GameController::initTasks() {
    const auto characterType = GameManager::GetSelectedCharacter();
    const auto character = GameManager::GetCharacter(characterType);
    using A = AnalyticsController;
    AnalyticsController::SendEventWithParams(
        A::GAME_LEVELS_EVENT,
        {{A::GAME_TYPE_PARAM, std::string(EnumName(GameManager::GameType()))},
         {A::CHARACTER_PARAM, std::string(EnumName(characterType))},
         {A::CHAPTER_PARAM, GameManager::SelectedChapter()},
         {A::LEVEL_PARAM, GameManager::SelectedLevel()},
         {A::CHARACTER_FART_PARAM, std::string(EnumName(character.selectedFartType))},
         {A::CHARACTER_STEALTH_FART_PARAM,
          std::string(EnumName(character.selectedStealthFartType))},
         {A::CHARACTER_OUTFIT_PARAM, std::string(EnumName(character.selectedOutfitType))}});

    if (GameManager::GameType() == ::GameType::Record) {
        RemoveTutor();
        Show(gamePointsTaskBar, false);
        Show(gamePointsBar, true);
        Show(taskBar, false);
    } else if (const auto level = CurrentLevel()) {
        if (level->tutorialType != ::TutorialType::None) {
            TutorialProccess(*level);
        } else {
            // Without a points target only the plain points bar shows. With one, the target
            // becomes the first entry of taskList and has to be met like the tasks after it.
            if (level->points < 1) {
                Show(gamePointsBar, true);
            } else {
                Task points;
                points.type = ::Tasks::Points;
                points.objective = level->points;
                points.collectedText = gamePointsCollected;
                points.objectiveText = gamePointsTask;
                points.taskObject = gamePointsTaskBar;
                taskList.push_back(points);
            }
            for (std::size_t i = 0; i < level->tasks.size(); ++i) {
                const auto& data = level->tasks[i];
                if (!data) continue;
                // A task beyond the rows is logged but still added, without a row, so it still
                // counts towards the win: with 3 rows and 4 tasks, the entry for i = 3 has no
                // taskObject. Each list below is checked against its own size, as their lengths
                // may differ.
                if (i >= taskObject.size()) {
                    engine::Log::Error("GameController - the task bar has " +
                                       std::to_string(taskObject.size()) + " rows, the level has " +
                                       std::to_string(level->tasks.size()) + " tasks");
                }
                Task task;
                task.type = data->taskType;
                task.taskData = data;
                task.objective = data->objective;
                if (i < taskSprite.size()) task.sprite = taskSprite[i];
                if (i < taskCollected.size()) task.collectedText = taskCollected[i];
                if (i < taskObjective.size()) task.objectiveText = taskObjective[i];
                if (i < taskObject.size()) task.taskObject = taskObject[i];
                taskList.push_back(task);
            }
            // The box lists what the level asks: its points target first, then its tasks.
            Show(taskBar, !taskList.empty());
            SetTasks();
            if (!taskList.empty() && !Introductions::Seen(Introductions::Topic::RuleHint))
                StartRoutine(ShowRuleHint());
            FitTaskBar();
            RemoveTutor();
        }
    }
    initializing_ = false;
    // This wait is what makes the function a coroutine; without it, the body would have to return
    // an engine::Routine of its own.
    co_await engine::NextFrame();
}

// The task box is as tall as its shown rows, stacked from its top edge: no empty panel hangs
// over the street below the last one.
void GameController::FitTaskBar() {
    auto* box = taskBar ? taskBar->GetComponent<ui::RectTransform>() : nullptr;
    if (!box) return;
    // Sized first, so the rows stack from the new top edge.
    box->sizeDelta.y = 0;
    // This pass is for the height, measured while the box is 0 tall. Resizing then moves the top
    // edge, so the second pass places the rows again. With no row shown the height is 0 and the
    // box stays closed.
    const float height = StackShownRows(*taskBar, kTaskRowGap, kTaskBarPadding);
    if (height <= 0) return;
    box->sizeDelta.y = height;
    StackShownRows(*taskBar, kTaskRowGap, kTaskBarPadding);
}

// Seen once: marked as soon as it shows, so a game left early does not show it again.
engine::Routine GameController::ShowRuleHint() {
    if (!ruleHint) co_return;
    Introductions::MarkSeen(Introductions::Topic::RuleHint);
    Show(ruleHint, true);
    co_await engine::WaitForSeconds(kRuleHintSeconds);
    Show(ruleHint, false);
    FitTaskBar();
}

// "12/25" as one label: a right-to-left language keeps the figure in this order.
std::string GameController::Figure(const Task& task) {
    return std::to_string(task.collected) + "/" + std::to_string(task.objective);
}

void GameController::SetTasks() {
    for (const Task& task : taskList) {
        // The points entry has no taskData, so it keeps the picture its row already has and takes
        // its words from kPointsKey.
        if (task.sprite && task.taskData && task.taskData->sprite) {
            task.sprite->sprite = task.taskData->sprite;
        }
        // A row without a picture shows no blank box.
        if (task.sprite) task.sprite->SetEnabled(task.sprite->sprite != nullptr);
        if (task.objectiveText) {
            task.objectiveText->SetTextKeyCounted(
                task.taskData ? TaskWords::Key(*task.taskData) : TaskWords::kPointsKey,
                task.objective);
        }
        if (task.collectedText) task.collectedText->SetText(Figure(task));
        Show(task.taskObject, true);
    }
}

void GameController::RemoveTutor() {
    for (const auto& object : ui_objects) Show(object, true);
    if (!canvas) return;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        GameObject* child = canvas->GetChild(i);
        if (child && child->name() == TutorialSteps) {
            GameObject::Destroy(child);
            // The loop ends at the first match, so the index and child count are not used again
            // after Destroy may have changed the list.
            break;
        }
    }
}

void GameController::TutorialProccess(const LevelData& level) {
    if (level.tutorialType != ::TutorialType::HowToFart) return;
    Show(gamePointsTaskBar, false);
    Show(gamePointsBar, false);
    Show(taskBar, false);
    for (const auto& object : ui_objects) Show(object, false);
    EnbaleUiElements(false, false, false);
    VehicleController::isTutor = true;
    SideWalkElementsController::isTutor = true;
    // While this is set Update ignores a full bar, so the tutorial cannot be lost through it.
    GameController::isTutor = true;
}

void GameController::EnbaleUiElements(bool stealthPanel, bool tasks, bool points) {
    Show(stealthFartPanel, stealthPanel);
    Show(taskBar, tasks);
    Show(gamePointsTaskBar, points);
    Show(gamePointsBar, points);
}

void GameController::Update() {
    if (FartController::isFullFartBar && !isTutor && !isWin) {
        // isLost lets Lose run once while the flag stays up. Lose may also end the game as a win;
        // isWin then closes this block from the next frame on, but this frame's OnGameover still
        // goes out and ends a held button.
        if (!isLost) Lose();
        OnGameover.Invoke(false);  // every frame: a press after the loss is cancelled at once
    }
    if (GameManager::GameType() != ::GameType::Levels || taskList.empty()) return;
    for (Task& task : taskList) {
        task.collected = CaughtCounter(task.type);
        if (task.collected >= task.objective && !isWin) {
            if (task.collectedText) task.collectedText->color = kGreen;
            // Runs for each met task, while entries further down may still hold last frame's
            // counts. No frame is lost by that: a later task met in this same frame calls
            // checkForWin again on its own turn, with its count refreshed.
            checkForWin();
        }
        ColourPointsRow(GamePoints::PointsGame);
        if (task.collectedText) task.collectedText->SetText(Figure(task));
    }
}

void GameController::ColourPointsRow(float points) {
    if (!gamePointsCollected) return;
    const auto target = static_cast<float>(CurrentLevelPoints());
    // With a target of 50 the figure is white at 39, orange at 41, yellow at 46 and green from 50.
    // The fraction counts here: 49.7 is still yellow while the row reads 49. With a target of 0,
    // anything above 0 is green.
    const float upper = 0.9f * target;
    const float lower = 0.8f * target;
    if (points > upper) {
        gamePointsCollected->color = points >= target ? kGreen : kYellow;
    } else if (points > lower) {
        gamePointsCollected->color = kOrange;
    } else {
        gamePointsCollected->color = kWhite;
    }
}

void GameController::checkForWin() {
    for (const Task& task : taskList) {
        if (!task.completed()) return;
    }
    if (_winShown) return;
    // Raised before the event, so the win is announced once. OnGameover goes out ahead of Win so
    // that a held button first cancels its repeated sound, which could otherwise play on over the
    // result.
    _winShown = true;
    OnGameover.Invoke(false);
    if (!isWin) Win();
}

bool GameController::isLevelComplete() const {
    if (GameManager::GameType() != ::GameType::Levels) return false;
    // Asks complete80() where checkForWin asks completed(), so a game that has not been won by its
    // targets may still pass here. One task that fails is enough for false; an empty list gives
    // true.
    for (const Task& task : taskList) {
        if (!task.complete80()) return false;
    }
    return true;
}

void GameController::Win() {
    if (isLost) return;
    EndPath(true);
}

void GameController::Lose() {
    if (isWin) return;
    // A raised flag is not yet a loss: a level that passes this test is ended, shown and reported
    // as won.
    if (isLevelComplete()) {
        EndPath(true);
        SendResultEvent(AnalyticsController::GAME_WIN_EVENT);
        return;
    }
    EndPath(false);
    SendResultEvent(AnalyticsController::GAME_LOSE_EVENT);
}

void GameController::EndPath(bool win) {
    if (win) {
        // Set now and not when the panel opens: Update and OnApplicationPause go on running during
        // the delay and read it, so no second result starts and no pause panel comes up.
        isWin = true;
        MainCharacterController::StopFartEffect();
        MainCharacterController::StopStealthFartEffect();
        MainCharacterController::destroyEffects();
        MainCharacterController::playWinAnimation();
        StopGameSounds();
        SoundManagerController::WinGameSound();
        StartRoutine(showWinPanel(kResultPanelDelay));
        return;
    }
    isLost = true;
    MainCharacterController::StopFartEffect();
    MainCharacterController::StopStealthFartEffect();
    MainCharacterController::playLoseAnimation();
    SubsidiaryCharactersController::PlayReactionAnimation();
    // Has to come before the result sound, which it could otherwise cut off with the street's own.
    StopGameSounds();
    SoundManagerController::LoseGameSound();
    MainCharacterController::destroyEffects();
    StartRoutine(showLosePanel(kResultPanelDelay));
}

void GameController::SendResultEvent(const char* eventName) {
    using A = AnalyticsController;
    // Rounded down once for both parameters: 37.8 points go out as the text "37" and the number
    // 37.
    const auto points = static_cast<std::int64_t>(std::floor(GamePoints::PointsGame));
    AnalyticsController::SendEventWithParams(
        eventName,
        {{A::GAME_TYPE_PARAM, std::string(EnumName(GameManager::GameType()))},
         {A::CHARACTER_PARAM, std::string(EnumName(GameManager::GetSelectedCharacter()))},
         {A::CHAPTER_PARAM, GameManager::SelectedChapter()},
         {A::LEVEL_PARAM, GameManager::SelectedLevel()},
         {A::COINS_PARAM, std::to_string(points)},
         {A::SCORE_PARAM, points}});
}

int GameController::CalculateLevelRating(int gamePoints) const {
    return ChooseLevelController::LevelRating(gamePoints, CurrentLevelPoints());
}

// Storing is left to Book. Each panel coroutine calls this once and gives the same outcome to its
// panel and to Book, so the player sees the figures that are booked.
GameOutcome GameController::Outcome(bool win, float bookedPoints) {
    return ChooseLevelController::CalculateGameOutcome({win, GamePoints::PointsGame, bookedPoints,
                                                        CurrentLevelPoints(),
                                                        GameManager::PreviousScore});
}

// The points stand floored from here on; the booking follows the panel. A win's tasks and
// the rest of its result are one booking: all of it reaches the profile file, or (killed,
// or a level the profile has no record of) none of it.
void GameController::Book(bool win, const GameOutcome& outcome,
                          const std::vector<profile::Task>* tasks) {
    GamePoints::PointsGame = outcome.points;
    GamePoints::Difference = outcome.difference;
    Progress::BookGame(win, GameManager::SelectedChapter(), GameManager::SelectedLevel(), outcome,
                       tasks);
    // A continued game can be booked again. The plain fields then hold the latest booking while
    // the street fields add up: with streetCoins at 10, an outcome of 15 coins leaves coins at 15
    // and streetCoins at 25.
    const GameResult before = lastResult.value_or(GameResult{});
    lastResult = GameResult{win,
                            outcome.score,
                            outcome.coins,
                            outcome.experience,
                            outcome.rating,
                            before.bookings + 1,
                            before.streetCoins + outcome.coins,
                            before.streetExperience + outcome.experience};
    FinishedGames::GameBooked();
}

engine::Routine GameController::showWinPanel(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    Time::timeScale = 0;
    std::vector<Profile::Task> booked;
    for (const Task& task : taskList) {
        // Points are left out of the task list because they reach the booking through the outcome.
        if (task.type == ::Tasks::Points) continue;
        booked.push_back({static_cast<std::int32_t>(task.type), task.objective, task.collected});
    }

    const GameOutcome outcome = Outcome(true, GamePoints::LevelPointsGame);
    if (winPanel) winPanel->Show(taskList, outcome);
    Book(true, outcome, &booked);

    if (!Profile::RatePanelNeverClick()) {
        // Stored for each win until the player has dealt with the rate panel; counts of 10, 20, 30
        // and so on show it.
        const int count = Profile::RatePanelLevelWinCount() + 1;
        Profile::SetRatePanelLevelWinCount(count);
        if (count % kRateEvery == 0) Show(RatePanel, true);
    }
}

engine::Routine GameController::showLosePanel(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    Time::timeScale = 0;
    const bool levelGame = GameManager::GameType() != ::GameType::Record;
    // A reference, since it is read before the booking and written after it. If the player
    // continues and loses again, this coroutine runs once more, and the stored value tells Outcome
    // what has been booked already.
    float& booked = levelGame ? GamePoints::LevelPointsGame : GamePoints::RecordPointsGame;
    const GameOutcome outcome = Outcome(false, booked);
    if (losePanel) losePanel->Show(taskList, outcome, FartController::lossReason);
    Book(false, outcome);
    booked = outcome.bookedPoints;
    if (levelGame || Profile::RatePanelNeverClick()) co_return;

    if (GamePoints::PointsGame >= kRecordRatePoints && !continuedRecordGame) {
        continuedRecordGame = true;
        int count = Profile::RatePanelRecordScoreCount() + 1;
        Profile::SetRatePanelRecordScoreCount(count);
        // The count goes up a second time when the panel shows. From a stored 0 it becomes 1, the
        // panel opens and 2 is stored; from a stored 9 it becomes 10, the panel opens and 11 is
        // stored.
        if (count == 1 || count % kRateEvery == 0) {
            Profile::SetRatePanelRecordScoreCount(++count);
            Show(RatePanel, true);
        }
    }
}

void GameController::onPlayAgainClick() {
    SoundManagerController::ClickUiSound();
    // A continue takes two calls. The first finds IsCanContinue false and asks for a rewarded
    // video, or does nothing more if none can be shown; onRewardedVideoClosed raises the flag
    // after a finished one. The second resumes the same street with PointsGame untouched.
    if (IsCanContinue) {
        if (callbackContinueButton) callbackContinueButton->gameObject().SetActive(false);
        MainCharacterController::playIdleAnimation();
        SubsidiaryCharactersController::PlayIdleAnimation();
        FartController::FartProgress = 0;
        FartController::isFullFartBar = false;
        Time::timeScale = 1;
        Show(pausePanel, false);
        if (losePanel) losePanel->Hide();
        if (winPanel) winPanel->Hide();
        IsCanContinue = false;
        // isFullFartBar is already down here; if it were not, the next Update would call Lose
        // again. OnGameover(true) follows last and switches the listening buttons back on.
        isLost = false;
        IsContinued = true;
        OnGameover.Invoke(true);
        return;
    }
    if (MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO)) {
        MonetizationController::ShowRewardedVideo(MonetizationController::PlacementContinueGame);
    }
}

void GameController::onRewardedVideoClosed(bool finished) {
    if (!finished) {
        if (losePanel) StartRoutine(losePanel->AfterCallbackClosed(1));
        return;
    }
    IsCanContinue = true;
    MainCharacterController::playIdleAnimation();
    SubsidiaryCharactersController::PlayIdleAnimation();
    FartController::FartProgress = 0;
    // With the flag down, Update stops sending OnGameover(false) while the player has yet to press
    // continue. isLost stays set until that press.
    FartController::isFullFartBar = false;
    if (losePanel) losePanel->Hide();
    // The time scale stays 0 until the player presses continue.
    if (callbackContinueButton) callbackContinueButton->gameObject().SetActive(true);
}

void GameController::onRewardedVideoShowFailed() {
    IsCanContinue = false;
}

void GameController::onClickMenu() {
    SoundManagerController::ClickUiSound();
    OpenPausePanel();
}

void GameController::OpenPausePanel() {
    Time::timeScale = 0;
    Show(pausePanel, true);
    Slide(pauseBackgrPanel.get(), {0, 0, 0});
}

void GameController::OnApplicationPause() {
    audio::Audio::Manager().Pause();
    // Tested before `playing`: while the panel slides away the time scale is still 0, so the game
    // would pass for already paused. The exchange empties the handle as it stops the routine, so a
    // second pause does not stop it again.
    if (hidingPause_) {  // the player had just pressed resume: the panel comes back
        StopRoutine(std::exchange(hidingPause_, {}));
        OpenPausePanel();
        return;
    }
    // A time scale of 0 means a panel already holds the game; the two result flags cover the delay
    // before a result panel, when the clock still runs.
    const bool playing = !loadingScreenEnabled_ && !isLost && !isWin && Time::timeScale > 0;
    if (playing) OpenPausePanel();
}

void GameController::onContinueClick() {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_RESUME_EVENT);
    SoundManagerController::ClickUiSound();
    if (losePanel) losePanel->Hide();
    if (winPanel) winPanel->Hide();
    Slide(pauseBackgrPanel.get(), {0, 1000, 0});
    // The handle marks the gap between the press and the real resume. hidePauseDealyed waits 1 s,
    // longer than the 0.55 s slide, so the panel has finished moving before it is switched off.
    hidingPause_ = StartRoutine(hidePauseDealyed());
}

engine::Routine GameController::hidePauseDealyed() {
    co_await engine::WaitForSecondsRealtime(1);
    hidingPause_ = {};
    Time::timeScale = 1;
    Show(pausePanel, false);
}

void GameController::onMenuExitClick() {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_HOME_EVENT);
    SoundManagerController::ClickUiSound();
    if (!CanLeaveTo(kMainMenuScene)) return;
    // The time scale is static and would carry into the menu as 0 after a pause. It changes only
    // once the scene is known to exist, so a refused exit leaves the game paused.
    Time::timeScale = 1;
    StopGameSounds();
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void GameController::Restart() {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_RESTART_EVENT);
    SoundManagerController::ClickUiSound();
    StopGameSounds();
    // The time scale and the panels are left as they are: Start and initializeObjects set them
    // again in the reloaded scene.
    engine::SceneManager::ReloadActiveScene();
}

void GameController::OnLevelsClick() {
    SoundManagerController::ClickUiSound();
    if (!CanLeaveTo(kChooseLevelsScene)) return;
    Time::timeScale = 1;
    StopGameSounds();
    Show(pausePanel, false);
    if (losePanel) losePanel->Hide();
    if (winPanel) winPanel->Hide();
    engine::SceneManager::LoadScene(kChooseLevelsScene);
}

void GameController::NextLevel() {
    SoundManagerController::ClickUiSound();
    StopGameSounds();
    const int chapter = GameManager::SelectedChapter();
    const int level = GameManager::SelectedLevel();
    if (ContentLimits::IsLastLevel(chapter, level)) {
        engine::SceneManager::LoadScene(kMainMenuScene);
        return;
    }
    // GameManager keeps the selection over the reload, and CurrentLevel reads it in the new
    // street. If LastLevel() were 9, level 4 would lead to level 5 of the same chapter, and level
    // 9 of chapter 2 to level 0 of chapter 3.
    if (level < ContentLimits::LastLevel()) {
        GameManager::SetSelectedLevel(level + 1);
    } else {
        GameManager::SetSelectedChapter(chapter + 1);
        GameManager::SetSelectedLevel(0);
        // At() gives null for an index past the end, so the subscript below is reached only when
        // it is in range.
        if (const auto* next = At(GameManager::chapters, chapter + 1);
            next && chapter + 1 <= ContentLimits::LastChapter()) {
            GameManager::SetChapter(GameManager::chapters[static_cast<std::size_t>(chapter + 1)]);
        }
    }
    engine::SceneManager::ReloadActiveScene();
}

void GameController::OnWinPressed() {
    // Goes past the task checks of checkForWin; only an earlier loss holds it back.
    Win();
}
