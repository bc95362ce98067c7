#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/data/AssetRef.h"
#include "core/data/LevelData.h"
#include "core/profile/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/RewardedVideoListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/GameResult.h"
#include "street/IGameController.h"
#include "street/StreetGame.h"
#include "street/Task.h"

class LosePanelController;
class WinPanelController;

// Runs one level or record game in the street scene: loading, the tasks and their rows,
// the win and loss rules, the result panels and their booking, the one continue per game,
// the pause panel and the navigation buttons.
class GameController : public engine::Component,
                       public IGameController,
                       public sdk::RewardedVideoListener {
public:
    using OnLose = std::function<void(bool)>;

    static constexpr const char* TutorialSteps = "TutorialSteps";
    static constexpr float kResultPanelDelay = 3;
    static constexpr float kLoadingHoldSeconds = 0.3f;
    static constexpr float kTaskRowGap = 4;       // canvas units between two rows of the task box
    static constexpr float kTaskBarPadding = 14;  // above the first row and below the last
    // How long the first level game's rule hint stays in the task box (game time).
    static constexpr float kRuleHintSeconds = 8;

    // ---- set by the scene builder ----
    engine::Ref<engine::GameObject> canvas;
    std::vector<engine::Ref<engine::GameObject>> ui_objects;
    engine::Ref<engine::GameObject> stealthFartPanel;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> pauseBackgrPanel;
    engine::Ref<LosePanelController> losePanel;
    engine::Ref<WinPanelController> winPanel;
    engine::Ref<engine::GameObject> gamePointsTaskBar;
    engine::Ref<engine::GameObject> gamePointsBar;
    engine::Ref<ui::Label> gamePointsTask;
    engine::Ref<ui::Label> gamePointsCollected;
    engine::Ref<engine::GameObject> taskBar;
    std::vector<engine::Ref<engine::GameObject>> taskObject;
    std::vector<engine::Ref<ui::Image>> taskSprite;
    std::vector<engine::Ref<ui::Label>> taskObjective;
    std::vector<engine::Ref<ui::Label>> taskCollected;
    engine::Ref<ui::Button> callbackContinueButton;
    engine::Ref<engine::GameObject> RatePanel;
    // The line under the tasks that says the rule, shown in a profile's first level game.
    engine::Ref<engine::GameObject> ruleHint;

    // ---- state shared with the rest of the street ----
    static inline std::vector<Task>& taskList = StreetGame::state.gameController.taskList;
    static inline bool& isTutor = StreetGame::state.gameController.isTutor;
    static inline bool& IsContinued = StreetGame::state.gameController.IsContinued;
    // Raised with false when the game is over and with true when a continue resumes it.
    static inline ui::Event<bool>& OnGameover = StreetGame::state.gameController.OnGameover;
    static bool initializing() { return initializing_; }
    static bool loadingScreenEnabled() { return loadingScreenEnabled_; }
    // The booking of the last finished game; none until a result panel has shown.
    static inline std::optional<GameResult>& lastResult =
        StreetGame::state.gameController.lastResult;

    static std::vector<Task>& GetTaskData() { return taskList; }
    bool isLevelComplete() const;
    void Win();
    void Lose() override;
    int CalculateLevelRating(int gamePoints) const;
    void RemoveTutor();
    void onClickMenu() override;
    void onContinueClick() override;
    void onMenuExitClick() override;
    void Restart() override;
    void onPlayAgainClick() override;
    void OnLevelsClick();
    void NextLevel();
    void OnWinPressed();
    static void SetTasks();
    // What a task row's figure reads: collected "/" objective.
    static std::string Figure(const Task& task);

    bool lost() const { return isLost; }
    bool won() const { return isWin; }

    // ---- rewarded-video listener ----
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoClosed(bool finished) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Out of the player's view: a running game waits on its pause panel.
    void OnApplicationPause() override;

private:
    void OpenPausePanel();
    engine::Routine initializeObjects();
    engine::Routine initTasks();
    engine::Routine showWinPanel(float delay);
    engine::Routine showLosePanel(float delay);
    engine::Routine hidePauseDealyed();
    void FitTaskBar();
    engine::Routine ShowRuleHint();
    void checkForWin();
    void TutorialProccess(const LevelData& level);
    void EnbaleUiElements(bool stealthPanel, bool tasks, bool points);
    void EndPath(bool win);  // the common steps of a win or a loss
    void SendResultEvent(const char* eventName);
    void ColourPointsRow(float points);
    static GameOutcome Outcome(bool win, float bookedPoints);
    // `tasks`: a win's task records for the level, booked with the rest.
    static void Book(bool win, const GameOutcome& outcome,
                     const std::vector<profile::Task>* tasks = nullptr);
    static AssetRef<LevelData> CurrentLevel();
    static int CurrentLevelPoints();

    bool isLost = false;
    bool isWin = false;
    bool _winShown = false;
    bool IsCanContinue = false;
    bool continuedRecordGame = false;
    engine::RoutineHandle hidingPause_;  // resume pressed, the panel still sliding away

    static inline bool& initializing_ = StreetGame::state.gameController.initializing;
    static inline bool& loadingScreenEnabled_ =
        StreetGame::state.gameController.loadingScreenEnabled;
};
