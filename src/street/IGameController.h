#pragma once

// What the street screen's buttons and the tutorial ask of the running game.
class IGameController {
public:
    virtual void onClickMenu() = 0;
    virtual void onContinueClick() = 0;
    virtual void onMenuExitClick() = 0;
    virtual void onPlayAgainClick() = 0;
    virtual void Lose() = 0;
    virtual void Restart() = 0;

protected:
    ~IGameController() = default;
};
