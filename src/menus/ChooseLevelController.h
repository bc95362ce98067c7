#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/Profile.h"
#include "core/data/ChapterData.h"
#include "menus/SelectionMarks.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ChooseLevels {

class NewLevelPanelController;
class CompleteLevelPanelController;

// The level-selection screen: five chapter pages of level cards with their locks and
// stars, the coin balance, the hero card, the two level panels and the ways out. The
// booking of a finished game is the core part it derives from, so the street reaches it
// without the menus.
class ChooseLevelController : public engine::Component, public ::ChooseLevelController {
public:
    static constexpr int kPages = 5;
    using Cards = std::vector<engine::Ref<engine::GameObject>>;

    std::vector<AssetRef<ChapterData>> chapters;  // in chapter order, NewYork first
    engine::Ref<NewLevelPanelController> newLevelPanel;
    engine::Ref<CompleteLevelPanelController> completeLevelPanel;
    engine::Ref<ui::Label> coinsText;
    Cards newYorkLevelCards, africaLevelCards, airportLevelCards, villageLevelCards,
        nostalgiaLevelCards;
    Cards Chapters;  // element i is page i + 1
    engine::Ref<ui::Image> heroCard;
    engine::Ref<engine::GameObject> gameStore;  // the coin store overlay
    SelectionMarks chapterTabMarks;             // element i marks the tab of page i + 1

    void ShowChapter(int value);
    // "2-5" is chapter index 1, level index 4; "999" is a card of no playable level.
    void OnLevelPressed(const std::string& level);
    void OnBackButtonPressed();
    void OnLeftButtonHeroPressed();
    void OnButtonHeroPressed(const std::string& levelDialogType);
    void OnButtonCustomiseHeroPressed();
    void OnAddCoinsPressed();

    // Child 0 of a card is its unlocked look, child 1 its locked look, and child 2 of the
    // unlocked look the rate section whose child k shows k stars.
    static engine::GameObject* GetActiveBackgroundObject(engine::GameObject& card);
    static engine::GameObject* GetInActiveBackgroundObject(engine::GameObject& card);
    static engine::GameObject* GetRateSectionObject(engine::GameObject& card);
    static void SetLevelStars(int starValue, engine::GameObject* rateSection);
    static bool CheckOpenLevel(int chapter, int level);

protected:
    void Start() override;

private:
    void EnableSavedChapter();
    void EnableGameStore(bool value);
    void SetHeroCard();
    void SetLevelCardsInfo(const Profile::Chapter& chapter, const Cards& cards);
    void EnableChapter(int numberChapter);
    void ShowPage(int page);
    void SetCoinsField();
    void HandOverChapters();
    const Cards& CardsOfPage(int page) const;
    static void SelectFurthestUnlockedLevel();
};

}  // namespace ChooseLevels
