#pragma once

namespace engine {
class GameObject;
}
class GameController;

namespace scenes {

// The street screen: the interface of a game, built from the layout "Layout.RecordGameScene"
// in content, with the game's components added and their fields and buttons wired by path.
class StreetScreen {
public:
    static constexpr const char* kLayout = "Layout.RecordGameScene";
    static constexpr const char* kFartButton = "FartPanel/FartButton";
    static constexpr const char* kStealthFartButton = "StealthFartPanel/StealthFartButton";
    static constexpr const char* kCover = "FartPanel/Cover";
    static constexpr const char* kCarComing = "CarComing";
    static constexpr const char* kPlayerMarker = "PlayerMarker";
    static constexpr const char* kLossReason = "LosePanel/Body/LossReason";
    static constexpr int kTaskRows = 4;

    // The screen's root object; null (with one error line) when the layout is missing.
    static engine::GameObject* Build(GameController& controller);
};

}  // namespace scenes
