#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The character selection and customisation, built from the layout
// "Layout.ChooseCharacterScene" over a camera that shows the live preview.
class ChooseCharacterScreen {
public:
    static constexpr const char* kLayout = "Layout.ChooseCharacterScene";
    static constexpr const char* kChoosePanel = "ChoosePanel";
    static constexpr const char* kEditPanel = "EditPanel";
    static constexpr int kPages = 2;
    static constexpr int kCardsPerPage = 4;
    static constexpr int kOutfits = 5;
    static constexpr int kEffectsPerPage = 4;
};

void BuildChooseCharacterScene(engine::Scene& scene);

}  // namespace scenes
