/*
 * Runs the screen where the player picks a character, sees a preview of it and starts the game.
 * Button handlers receive card names, which kCards maps to a character type or to the chapter that
 * unlocks it. Start, a card press and a pending outfit request all lead to EnableCurrentCharacter,
 * which stores the selection and replaces the single preview object. The selection, the outfit to
 * try and the target scene are kept in GameManager's static state, through which this screen works
 * with the rest of the game.
 */
#include "menus/ChooseCharacterController.h"

#include <array>

#include "core/GameManager.h"
#include "core/PlumvaleScenes.h"
#include "menus/DialogController.h"
#include "platform/engine/SceneManager.h"
#include "platform/locale/Localization.h"
#include "platform/render/AnimationPlayer.h"
#include "platform/render/SkeletonAnimation.h"
#include "services/SoundManagerController.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/SideWalkElementsController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"

namespace ChooseCharacter {

namespace {
using LoadingScreen::PlumvaleScenes;
struct CardEntry {
    // Must equal, letter for letter, the name that the card's button passes to the handlers.
    const char* name;
    Profile::CharacterType type;
    const char* lockedChapter;  // null for the characters open from the start
};
// The cards in unlocking order; card j opens with chapter index j - 1.
constexpr std::array<CardEntry, 6> kCards = {{
    {"Lily", Profile::CharacterType::Lily, nullptr},
    {"Bob", Profile::CharacterType::Bob, nullptr},
    {"Chalice", Profile::CharacterType::Chalice, "DAKAR"},
    {"Daniel", Profile::CharacterType::Daniel, "AIRPORT"},
    {"Daisy", Profile::CharacterType::Daisy, "VILLAGE"},
    {"Rachel", Profile::CharacterType::Rachel, "NOSTALGIA"},
}};

// Null for a missing object or a child index past the end; SetActive below accepts null, so the
// two can be chained.
engine::GameObject* Child(engine::GameObject* object, std::size_t index) {
    return object && index < object->childCount() ? object->GetChild(index) : nullptr;
}
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

std::optional<Profile::CharacterType> ChooseCharacterController::CharacterOfCard(
    const std::string& name) {
    for (const CardEntry& card : kCards)
        if (name == card.name) return card.type;
    return std::nullopt;
}

// Empty both for an unknown name and for a character open from the start.
std::optional<std::string> ChooseCharacterController::ChapterOfLockedCard(const std::string& name) {
    for (const CardEntry& card : kCards)
        if (name == card.name && card.lockedChapter) return std::string(card.lockedChapter);
    return std::nullopt;
}

void ChooseCharacterController::Start() {
    // Both texts are fetched once, so a language change while the screen is open does not reach
    // them.
    completeLocString = locale::Localization::Get("Character.Complete");
    unlockLocString = locale::Localization::Get("Character.Unlock");
    if (dialog) _dialogController = dialog->GetComponent<DialogController>();
    SetCoinsField();
    EnableGameStore(false);
    // Selecting the character that is already selected is what builds the first preview.
    EnableCurrentCharacter(GameManager::GetSelectedCharacter());
    EnableDefaultCharacterPage();
    EnableDefaultPanel();
    initializeCharactersButtons();
}

void ChooseCharacterController::Update() {
    // Polling the flag lets an outfit be requested through GameManager without a call to this
    // controller.
    if (GameManager::UpdateOutfit) EnableCurrentCharacter(GameManager::GetSelectedCharacter());
}

void ChooseCharacterController::OnDestroy() {
    // The preview was created by this controller, so it is removed along with it.
    if (currentCharacter) engine::GameObject::Destroy(currentCharacter.get());
}

void ChooseCharacterController::SetCoinsField() {
    if (coinsText) coinsText->SetText(std::to_string(GameManager::PlayerCoins()));
}

void ChooseCharacterController::EnableGameStore(bool value) {
    if (gameStore) gameStore->SetActive(value);
}

void ChooseCharacterController::EnableDefaultCharacterPage() {
    for (std::size_t i = 0; i < charactersPage.size(); ++i)
        SetActive(charactersPage[i].get(), i == 0);
}

void ChooseCharacterController::EnableDefaultPanel() {
    const bool customise = GameManager::isCustomiseScreen;
    SetActive(choosePanel.get(), !customise);
    SetActive(editPanel.get(), customise);
}

void ChooseCharacterController::initializeCharactersButtons() {
    const int unlocked = GameManager::UnlockedChapterIndex();
    for (std::size_t j = 0; j < charactersButtons.size(); ++j) {
        engine::GameObject* card = charactersButtons[j].get();
        const int index = static_cast<int>(j);
        // The first two cards are open whatever the progress. With unlocked = 2, cards 0 to 3 are
        // open and 4 and 5 locked.
        const bool open = index <= 1 || index <= unlocked + 1;
        // Child 0 of a card is its open look and child 1 its locked look, so the order of the
        // children in the scene matters.
        SetActive(Child(card, 0), open);
        SetActive(Child(card, 1), !open);
    }
}

void ChooseCharacterController::EnableCurrentCharacter(Profile::CharacterType characterType) {
    // Stored before the preview is built, so the choice holds even when no preview can be made for
    // it.
    GameManager::SetSelectedCharacter(characterType);
    const Profile::Character record = GameManager::GetCharacter(characterType);
    if (GameManager::characters.empty()) return;
    for (const auto& entry : GameManager::characters) {
        if (!entry || entry->characterType != characterType) continue;
        // The old preview goes as soon as a matching entry is found. If the outfit then has no
        // template, the method returns with no preview and currentCharacter empty.
        if (currentCharacter) engine::GameObject::Destroy(currentCharacter.get());
        currentCharacter.reset();
        Profile::OutfitType outfit = record.selectedOutfitType;
        // An outfit to try replaces the selected one for this preview alone; the character's
        // record is not changed. Clearing the flag keeps Update from building the preview again at
        // its next run.
        if (GameManager::outfitToTry != Profile::OutfitType::None && GameManager::UpdateOutfit) {
            GameManager::UpdateOutfit = false;
            outfit = GameManager::outfitToTry;
        }
        // The enumeration value is used directly as the position in the outfit list, so both must
        // keep the same order.
        const auto index = static_cast<std::size_t>(outfit);
        if (index >= entry->outfits.size() || !entry->outfits[index] ||
            !entry->outfits[index]->outfitTemplate)
            return;
        engine::GameObject& preview =
            engine::GameObject::Instantiate(*entry->outfits[index]->outfitTemplate, {}, 0);
        currentCharacter = &preview;
        if (auto* skeleton = preview.GetComponentInChildren<render::SkeletonAnimation>(true);
            skeleton && skeleton->skeleton()) {
            skeleton->animation().FadeIn(IdleAnimationName);
        }
        // Placed before the fart point is read, so that the stored position goes with the
        // preview's final place. A preview without such a point leaves the earlier position in
        // GameManager.
        preview.transform.SetPosition(kPreviewPosition);
        if (engine::GameObject* point = preview.Find(kFartPoint))
            GameManager::fartPoint = point->transform.position();
        return;
    }
}

void ChooseCharacterController::ShowCharactersPage(int value) {
    SoundManagerController::ClickUiSound();
    // A value that matches no page hides them all.
    for (std::size_t i = 0; i < charactersPage.size(); ++i)
        SetActive(charactersPage[i].get(), static_cast<int>(i) == value);
}

void ChooseCharacterController::OnCharacterCardPressed(const std::string& characterType) {
    // This card has its own sound and leaves the selection alone.
    if (characterType == kUnknownCard) {
        SoundManagerController::ClickUiCloseCardSound();
        return;
    }
    SoundManagerController::ClickUiSound();
    SwitchCurrentCharacter(characterType);
    GameManager::CharacterSwitched = true;
}

void ChooseCharacterController::SwitchCurrentCharacter(const std::string& nameType) {
    // A name that is in no card entry changes nothing.
    if (const auto type = CharacterOfCard(nameType)) EnableCurrentCharacter(*type);
}

void ChooseCharacterController::OnLockedCardPressed(const std::string& characterType) {
    // Goes by the table alone and does not look at the player's progress, so it is meant for cards
    // shown as locked.
    const auto chapter = ChapterOfLockedCard(characterType);
    if (!chapter) return;
    showLockedHeroDialog(*chapter, characterType);
}

void ChooseCharacterController::showLockedHeroDialog(const std::string& chapterName,
                                                     const std::string& characterType) {
    if (!_dialogController) return;
    // The sentence is joined in a fixed order: for Chalice, the first text, DAKAR, the second
    // text, Chalice. Translations of both texts have to fit that order.
    _dialogController->Show(
        completeLocString + " " + chapterName + " " + unlockLocString + " " + characterType,
        DialogType::Ok);
}

// The card's name is not used: the edit panel opens for the character already selected.
void ChooseCharacterController::OnEditCharacterButtonPressed(const std::string&) {
    SoundManagerController::ClickUiSound();
    SetActive(choosePanel.get(), false);
    SetActive(editPanel.get(), true);
}

void ChooseCharacterController::OnPlayButtonPressed() {
    // These flags are static and outlive a scene change, so they are cleared before the game scene
    // loads.
    VehicleController::isTutor = false;
    SideWalkElementsController::isTutor = false;
    SubsidiaryCharactersController::isTutor = false;
    FartController::isTutor = false;
    GameController::isTutor = false;
    // A Record game plays in the chapter at the unlocked index; any other type leaves the choice
    // to SelectOpenLevel.
    if (GameManager::GameType() == ::GameType::Record)
        GameManager::SetSelectedChapter(GameManager::UnlockedChapterIndex());
    else
        GameManager::SelectOpenLevel();
    SoundManagerController::ClickUiSound();
    // The target is stored before the loading scene starts, and it is the same scene for every
    // game type.
    GameManager::SetSceneLoad(PlumvaleScenes::RecordGameScene);
    engine::SceneManager::LoadScene(PlumvaleScenes::LoadingScene);
}

void ChooseCharacterController::OnBackButtonPressed() {
    SoundManagerController::ClickUiSound();
    // Levels games return to the level choice, all others to the main menu.
    engine::SceneManager::LoadScene(GameManager::GameType() == ::GameType::Levels
                                        ? PlumvaleScenes::ChooseLevelsScene
                                        : PlumvaleScenes::MainMenuScene);
}

void ChooseCharacterController::OnAddCoinsPressed() {
    SoundManagerController::ClickUiSound();
    EnableGameStore(true);
}

}  // namespace ChooseCharacter
