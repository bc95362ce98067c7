#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The level selection, built from the layout "Layout.ChooseLevelsScene".
class ChooseLevelsScreen {
public:
    static constexpr const char* kLayout = "Layout.ChooseLevelsScene";
    static constexpr const char* kNewLevelPanel = "NewLevelPanel";
    static constexpr const char* kCompleteLevelPanel = "CompleteLevelPanel";
    static constexpr int kTaskRows = 4;
    static constexpr int kCardsPerPage = 8;
};

void BuildChooseLevelsScene(engine::Scene& scene);

}  // namespace scenes
