#pragma once

namespace LoadingScreen {

// The six scenes of the game by the names every screen loads them with.
struct PlumvaleScenes {
    static constexpr const char* SplashScene = "SplashScene";
    static constexpr const char* MainMenuScene = "MainMenuScene";
    static constexpr const char* ChooseLevelsScene = "ChooseLevelsScene";
    static constexpr const char* ChooseCharacterScene = "ChooseCharacterScene";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* RecordGameScene = "RecordGameScene";
};

}  // namespace LoadingScreen
