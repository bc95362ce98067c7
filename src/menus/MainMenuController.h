#pragma once

#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class DialogController;
class GameStoreController;

// The hub: the player level, progress and coins, and the ways to the level selection,
// the record game, the tutorial, the settings, the profile, the coin store and out.
class MainMenuController : public engine::Component {
public:
    static constexpr int kTutorialChapter = 0;
    static constexpr int kTutorialLevel = 8;

    engine::Ref<engine::GameObject> levelNotification;
    engine::Ref<ui::Label> playerLevel;  // its caption; not written by code
    engine::Ref<ui::Label> playerLevelNumb;
    engine::Ref<ui::Label> playerCoins;
    engine::Ref<ui::Button> tutorialButton;
    engine::Ref<engine::GameObject> dialog;  // carries the scene's DialogController
    engine::Ref<ui::Image> levelProgressBar;
    engine::Ref<engine::GameObject> gameStore;  // the coin store overlay
    AssetRef<ChapterData> chapterNewYork;
    engine::Ref<GameStoreController> gameStoreController;
    engine::Ref<engine::GameObject> profilePanel;
    // Round Play levels once the tutorial is done, until the level page has been opened.
    engine::Ref<engine::GameObject> playLevelsPointer;

    void OnLevelPressed();
    void onStoreClick();
    void OnPlayLevelsPressed();
    void OnPlayRecordPressed();
    void OnTutorialPressed();
    void onSettingsPressed(engine::GameObject* settingsPanel);
    void OnExitPressed();
    void ExitFromApplication();

protected:
    void Awake() override;
    void Start() override;

private:
    static void ClearTutorialFlags();
    void OpenTutorial();

    engine::Ref<DialogController> dialogController;
};
