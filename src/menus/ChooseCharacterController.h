#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "menus/SelectionMarks.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"
#include "platform/ui/Label.h"

class DialogController;

namespace ChooseCharacter {

// The character screen's choose panel and the live preview of the selected character:
// pages of character cards locked by chapter, the locked-character dialog, Play and Back.
class ChooseCharacterController : public engine::Component {
public:
    static constexpr const char* kFartPoint = "FartPoint";
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* kUnknownCard = "Unknown";
    static constexpr engine::Vec3 kPreviewPosition{-4.2f, -3.7f, 0};

    engine::Ref<engine::GameObject> dialog;  // carries the shared dialog
    engine::Ref<ui::Label> coinsText;
    std::vector<engine::Ref<engine::GameObject>> charactersPage;
    engine::Ref<engine::GameObject> choosePanel;
    engine::Ref<engine::GameObject> editPanel;
    // Six cards in unlocking order: child 0 the card, child 1 its locked overlay.
    std::vector<engine::Ref<engine::GameObject>> charactersButtons;
    engine::Ref<engine::GameObject> gameStore;  // the coin store overlay
    SelectionMarks heroMarks;                   // element j marks card j of charactersButtons

    void ShowCharactersPage(int value);
    void OnCharacterCardPressed(const std::string& characterType);
    void OnLockedCardPressed(const std::string& characterType);
    void OnEditCharacterButtonPressed(const std::string& characterName);
    void OnPlayButtonPressed();
    void OnBackButtonPressed();
    void OnAddCoinsPressed();

    // The character a card name stands for; nullopt for any other name.
    static std::optional<Profile::CharacterType> CharacterOfCard(const std::string& name);
    // The chapter whose opening unlocks a card's character, as the locked dialog names it.
    static std::optional<std::string> ChapterOfLockedCard(const std::string& name);
    engine::GameObject* preview() const { return currentCharacter.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void initializeCharactersButtons();
    void EnableGameStore(bool value);
    void EnableDefaultPanel();
    void SetCoinsField();
    void SwitchCurrentCharacter(const std::string& nameType);
    void showLockedHeroDialog(const std::string& chapterName, const std::string& characterType);
    void EnableCurrentCharacter(Profile::CharacterType characterType);
    void EnableDefaultCharacterPage();

    engine::Ref<engine::GameObject> currentCharacter;
    engine::Ref<DialogController> _dialogController;
    std::string completeLocString;
    std::string unlockLocString;
};

}  // namespace ChooseCharacter
