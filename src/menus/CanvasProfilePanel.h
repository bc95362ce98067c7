#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// The main menu's profile panel: the player level and experience, the leaderboard and the
// game's store page. Its labels are set when it is first shown.
class CanvasProfilePanel : public engine::Component {
public:
    engine::Ref<ui::Button> playmarket;
    engine::Ref<ui::Button> appstore;
    engine::Ref<ui::Label> levelCount;
    engine::Ref<ui::Label> expProgress;
    engine::Ref<ui::Image> expImageProgress;
    // Says why the leaderboard button does nothing until the game services signed in.
    engine::Ref<engine::GameObject> notSignedIn;
    std::string storePageUrl;                // a build setting
    engine::Ref<engine::GameObject> dialog;  // says so when no browser opens the page

    void OnExitButtonPressed();
    void OnStoreButtonPressed();
    void OnLeaderBoardButtonPressed();

protected:
    void Awake() override;
    void OnEnable() override;
};
