/*
 * Builds the level selection from its layout and connects it to one ChooseLevelController.
 * BuildChooseLevelsScene creates the object tree and that controller first, because the Wire
 * functions look up objects in the one and bind buttons to the other. It then hands over the level
 * cards page by page, the two level panels, which have controllers of their own but share the
 * LevelPanelView fields, and the navigation. Pages and levels are numbered from 1 in paths and
 * presses, while the lists behind them start at 0.
 */
#include "scenes/ChooseLevelsScene.h"

#include <array>
#include <string>

#include "core/content/Content.h"
#include "menus/ChooseLevelController.h"
#include "menus/CompleteLevelPanelController.h"
#include "menus/NewLevelPanelController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/ButtonBinding.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuPieces.h"
#include "scenes/StreetSelection.h"

namespace scenes {

using ChooseLevels::ChooseLevelController;
using ChooseLevels::CompleteLevelPanelController;
using ChooseLevels::NewLevelPanelController;
using engine::GameObject;

namespace {

// The controller owns the page count, and the same number drives the card lists, the chapter
// objects and the tabs.
constexpr int kPages = ChooseLevelController::kPages;

// The cards of page p (from 1): each card's button presses its level, "p-n".
ChooseLevelController::Cards WireCards(const LayoutLookup& find, ChooseLevelController& screen,
                                       int page) {
    // For page 2 this is "Chapters/Chapter2/Cards/Card", the common start of the paths of that
    // page's cards.
    const std::string prefix = "Chapters/Chapter" + std::to_string(page) + "/Cards/Card";
    ChooseLevelController::Cards cards =
        find.Rows<GameObject>(prefix, ChooseLevelsScreen::kCardsPerPage, "");
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        GameObject* card = cards[static_cast<std::size_t>(i)].get();
        // A missing card keeps its empty entry in the list, so the cards after it keep their level
        // numbers.
        if (!card) continue;
        // The level comes from the card's place in the list: index 0 on page 3 presses "3-1". The
        // binding keeps its own copy of the string.
        const std::string level = std::to_string(page) + "-" + std::to_string(i + 1);
        Bind(card->GetComponent<ui::Button>(), &screen, &ChooseLevelController::OnLevelPressed,
             level);
        // This path starts at the card, not at the layout's root. The caption shows the number
        // within the chapter, so level "3-1" reads 1, and a card without a caption still works.
        if (GameObject* number = card->Find("Active/Number"))
            if (auto* text = number->GetComponent<ui::Label>())
                text->SetText(std::to_string(i + 1));
    }
    return cards;
}

// The fields both level panels share: the list is the points row, then the task rows.
ChooseLevels::LevelPanelView WireView(const LayoutLookup& find, const std::string& panel) {
    const std::string list = panel + "/Body/Tasks";
    const std::string row = list + "/Row";
    const int n = ChooseLevelsScreen::kTaskRows;
    ChooseLevels::LevelPanelView view;
    view.panel = find.Object(panel);
    view.body = find.Object(panel + "/Body");
    view.currentLevel = find.Get<ui::Label>(panel + "/Body/Level");
    view.pointsRow = find.Object(list + "/Points");
    view.scoreObjective = find.Get<ui::Label>(list + "/Points/Objective");
    // This is the whole list, so it contains the points row as well as the task rows.
    view.taskPanel = find.Object(list);
    // The three lists are read with the same prefix and count, so entry i of each belongs to the
    // same task row.
    view.taskPanels = find.Rows<GameObject>(row, n, "");
    view.taskObjectives = find.Rows<ui::Label>(row, n, "Objective");
    view.taskSprites = find.Rows<ui::Image>(row, n, "Icon");
    view.playButton = find.Get<ui::Button>(panel + "/Body/Play");
    return view;
}

// Returns null when the layout lacks the panel. Otherwise the pointer is to a component on the
// panel's object, so the caller does not own it and must not delete it.
NewLevelPanelController* WireNewLevelPanel(const LayoutLookup& find,
                                           ChooseLevelController& screen) {
    const std::string name = ChooseLevelsScreen::kNewLevelPanel;
    GameObject* root = find.Object(name);
    if (!root) return nullptr;
    auto& panel = root->AddComponent<NewLevelPanelController>();
    panel.view = WireView(find, name);
    // The button comes from the view, so WireView has to run first. Play and close go to the
    // panel's controller, but the hero button goes to the screen's.
    Bind(panel.view.playButton.get(), &panel, &NewLevelPanelController::StartClicked);
    Bind(find.Get<ui::Button>(name + "/Body/Close"), &panel,
         &NewLevelPanelController::CloseClicked);
    Bind(find.Get<ui::Button>(name + "/Body/Hero"), &screen,
         &ChooseLevelController::OnButtonHeroPressed, std::string("new"));
    return &panel;
}

// Works like WireNewLevelPanel, including the null result, and adds the fields for what the player
// has reached.
CompleteLevelPanelController* WireCompleteLevelPanel(const LayoutLookup& find,
                                                     ChooseLevelController& screen) {
    const std::string name = ChooseLevelsScreen::kCompleteLevelPanel;
    GameObject* root = find.Object(name);
    if (!root) return nullptr;
    auto& panel = root->AddComponent<CompleteLevelPanelController>();
    panel.view = WireView(find, name);
    panel.scoreCollected = find.Get<ui::Label>(name + "/Body/Tasks/Points/Collected");
    const std::string row = name + "/Body/Tasks/Row";
    // These lists use the same row prefix and count as WireView, so entry i here matches entry i
    // of view.taskPanels.
    panel.taskCollected = find.Rows<ui::Label>(row, ChooseLevelsScreen::kTaskRows, "Collected");
    panel.taskComplete = find.Rows<GameObject>(row, ChooseLevelsScreen::kTaskRows, "Done");
    panel.taskIncomplete = find.Rows<GameObject>(row, ChooseLevelsScreen::kTaskRows, "NotDone");
    panel.stars = find.Rows<GameObject>(name + "/Body/Stars/Star", 3, "");
    Bind(panel.view.playButton.get(), &panel, &CompleteLevelPanelController::StartClicked);
    Bind(find.Get<ui::Button>(name + "/Body/Close"), &panel,
         &CompleteLevelPanelController::CloseClicked);
    // Three hero buttons share this handler and differ in the word they pass: "new", "complete" or
    // "levels". The words have to match what the controller expects.
    Bind(find.Get<ui::Button>(name + "/Body/Hero"), &screen,
         &ChooseLevelController::OnButtonHeroPressed, std::string("complete"));
    return &panel;
}

// Binds the buttons outside the level panels. It appends to chapterTabMarks, so it should run once
// per controller.
void WireNavigation(const LayoutLookup& find, ChooseLevelController& screen) {
    Bind(find.Get<ui::Button>("BackButton"), &screen, &ChooseLevelController::OnBackButtonPressed);
    Bind(find.Get<ui::Button>("Coins"), &screen, &ChooseLevelController::OnAddCoinsPressed);
    Bind(find.Get<ui::Button>("Hero/HeroCard"), &screen,
         &ChooseLevelController::OnButtonHeroPressed, std::string("levels"));
    Bind(find.Get<ui::Button>("Hero/ChangeHero"), &screen,
         &ChooseLevelController::OnLeftButtonHeroPressed);
    Bind(find.Get<ui::Button>("Hero/Customise"), &screen,
         &ChooseLevelController::OnButtonCustomiseHeroPressed);
    // The tab passes its page number from 1, but its mark is stored from 0: the mark of Tab1 comes
    // first in the list.
    for (int page = 1; page <= kPages; ++page) {
        const std::string tab = "ChapterTabs/Tab" + std::to_string(page);
        Bind(find.Get<ui::Button>(tab), &screen, &ChooseLevelController::ShowChapter, page);
        screen.chapterTabMarks.marks.emplace_back(find.Object(tab + "/Selected"));
    }
}

}  // namespace

void BuildChooseLevelsScene(engine::Scene&) {
    StreetSelection::HandOverCatalogues();
    const auto layout =
        engine::AssetRegistry::Find<engine::ObjectTemplate>(ChooseLevelsScreen::kLayout);
    // Stops before any object is made, so a missing layout leaves a log line and no controller.
    if (!layout) {
        engine::Log::Error(std::string("ChooseLevelsScene: the layout \"") +
                           ChooseLevelsScreen::kLayout + "\" is not in the content");
        return;
    }
    GameObject& root = GameObject::Instantiate(*layout);
    const LayoutLookup find(root, ChooseLevelsScreen::kLayout);
    auto& screen =
        GameObject::Create("ChooseLevelController").AddComponent<ChooseLevelController>();
    // Without loaded content the chapters keep their default value, and the cards and panels are
    // still wired.
    if (Content::IsLoaded()) screen.chapters = Content::Get().chapters;
    screen.coinsText = find.Get<ui::Label>("Coins/Text");
    screen.heroCard = find.Get<ui::Image>("Hero/HeroCard/Picture");
    // The order ties page numbers to lists: page 3 fills airportLevelCards. The array needs one
    // list for each of the kPages pages, because a place left out would be a null pointer that the
    // loop below writes through.
    std::array<ChooseLevelController::Cards*, kPages> pages = {
        &screen.newYorkLevelCards, &screen.africaLevelCards, &screen.airportLevelCards,
        &screen.villageLevelCards, &screen.nostalgiaLevelCards};
    for (int page = 1; page <= kPages; ++page) {
        *pages[static_cast<std::size_t>(page - 1)] = WireCards(find, screen, page);
        screen.Chapters.emplace_back(find.Object("Chapters/Chapter" + std::to_string(page)));
    }
    // Either panel may be null here if the layout does not have it.
    screen.newLevelPanel = WireNewLevelPanel(find, screen);
    screen.completeLevelPanel = WireCompleteLevelPanel(find, screen);
    WireNavigation(find, screen);
    // Passes on the coins label, so coinsText has to be set earlier. A layout without a store
    // leaves gameStore untouched.
    if (GameObject* store = find.Object("GameStore")) {
        MenuPieces::WireGameStore(*store, screen.coinsText.get());
        screen.gameStore = store;
    }
}

}  // namespace scenes
