/*
 * Builds the character selection screen: a camera with a street in front of it, then the screen's
 * layout as a tree of objects, then the controllers that run it. BuildChooseCharacterScene sets
 * the order, and the Wire functions look up objects by path, store them in controller fields and
 * bind buttons to controller methods. The paths and the counts in ChooseCharacterScreen have to
 * agree with the object names in the layout. The choose and edit controllers hold the same two
 * panels, dialog and coins label, so a change in one place shows in both.
 */
#include "scenes/ChooseCharacterScene.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/content/Content.h"
#include "core/data/LocationData.h"
#include "menus/ChooseCharacterController.h"
#include "menus/ChooseSceneRewardButtonController.h"
#include "menus/EditCharacterController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/ButtonBinding.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuPieces.h"
#include "scenes/StreetSelection.h"

namespace scenes {

using ChooseCharacter::ChooseCharacterController;
using ChooseCharacter::EditCharacterController;
using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kOrthographicSize = 5.4f;  // the street's view, so the preview has its size
// The card names in page order; "Unknown" cards are the characters still to come.
constexpr std::array<const char*, 8> kCardNames = {"Lily",  "Bob",    "Chalice", "Daniel",
                                                   "Daisy", "Rachel", "Unknown", "Unknown"};
// Counts the names before the first "Unknown" in kCardNames. WireChoosePanel compares card indices
// with it, so a new character changes both, and playable names have to stay at the front.
constexpr int kPlayableCards = 6;

// The preview stands in the street of the furthest chapter the player has opened: its
// background, road and pavement where the street game puts them.
void BuildStage() {
    // Without loaded content or a location for the chapter the street is left out, and the rest of
    // the screen is still built.
    if (!Content::IsLoaded()) return;
    const auto& locations = Content::Get().locations;
    // The index counts from 0. A negative one becomes a huge number in the cast, so the single
    // range check below refuses it too.
    const auto chapter = static_cast<std::size_t>(GameManager::UnlockedChapterIndex());
    if (chapter >= locations.size() || !locations[chapter]) return;
    const LocationData& location = *locations[chapter];
    // Templates and positions are parallel lists: template i stands at position i. An empty
    // template or one without a position is skipped, so three templates with two positions place
    // at most the first two.
    for (std::size_t i = 0; i < location.locationTemplates.size(); ++i) {
        if (!location.locationTemplates[i] || i >= location.mainLocationElementsPositions.size())
            continue;
        GameObject::Instantiate(*location.locationTemplates[i],
                                location.mainLocationElementsPositions[i], 0);
    }
}

// Fills the controller's lists by appending in index order, so a place in a list is also the page
// or card number. It has to run once per controller: a second call would append the same objects
// again.
void WireChoosePanel(const LayoutLookup& find, ChooseCharacterController& screen) {
    const std::string panel = ChooseCharacterScreen::kChoosePanel;
    screen.choosePanel = find.Object(panel);
    for (int p = 0; p < ChooseCharacterScreen::kPages; ++p)
        screen.charactersPage.emplace_back(find.Object(panel + "/Pages/Page" + std::to_string(p)));
    for (int i = 0; i < static_cast<int>(kCardNames.size()); ++i) {
        // Card numbers run on across the pages instead of starting again. Card 5 is on page 5 / 4
        // = 1, giving "ChoosePanel/Pages/Page1/Card5". Eight cards at four a page fill exactly the
        // kPages pages.
        const std::string card = panel + "/Pages/Page" +
                                 std::to_string(i / ChooseCharacterScreen::kCardsPerPage) +
                                 "/Card" + std::to_string(i);
        // The bindings below keep their own copies of this string, so it may go out of scope after
        // each pass.
        const std::string name = kCardNames[static_cast<std::size_t>(i)];
        // Both buttons of a card are bound, for the "Unknown" cards as well, and pass the same
        // name. Which of the two can be pressed is not decided here.
        Bind(find.Get<ui::Button>(card + "/Card"), &screen,
             &ChooseCharacterController::OnCharacterCardPressed, name);
        Bind(find.Get<ui::Button>(card + "/Locked"), &screen,
             &ChooseCharacterController::OnLockedCardPressed, name);
        // Cards 6 and 7 stay out of both lists. The lists grow together, so entry i of the buttons
        // and of the marks belongs to kCardNames[i].
        if (i < kPlayableCards) {
            screen.charactersButtons.emplace_back(find.Object(card));
            screen.heroMarks.marks.emplace_back(find.Object(card + "/Selected"));
        }
    }
    // The arrows pass fixed numbers, 0 and 1, whatever page is showing. That is enough for two
    // pages; a third could not be told apart this way.
    Bind(find.Get<ui::Button>(panel + "/PagePrevious"), &screen,
         &ChooseCharacterController::ShowCharactersPage, 0);
    Bind(find.Get<ui::Button>(panel + "/PageNext"), &screen,
         &ChooseCharacterController::ShowCharactersPage, 1);
    Bind(find.Get<ui::Button>(panel + "/Customise"), &screen,
         &ChooseCharacterController::OnEditCharacterButtonPressed, std::string());
    Bind(find.Get<ui::Button>(panel + "/Play"), &screen,
         &ChooseCharacterController::OnPlayButtonPressed);
}

// One effect list: its two pages with their arrows and its buttons, each pressing its index.
void WireEffects(const LayoutLookup& find, EditCharacterController& edit, const std::string& tab,
                 const std::string& prefix, int count,
                 std::vector<Ref<GameObject>> EditCharacterController::*pages,
                 std::vector<Ref<GameObject>> EditCharacterController::*buttons,
                 std::vector<Ref<GameObject>> EditCharacterController::*prices,
                 void (EditCharacterController::*press)(int),
                 void (EditCharacterController::*pageChange)(int)) {
    // The pointers to members choose which lists of the controller are filled and which methods
    // the buttons call, so one function serves three tabs.
    const std::string root = std::string(ChooseCharacterScreen::kEditPanel) + "/TabPages/" + tab;
    // Two pages of kEffectsPerPage = 4 hold eight effects. A count above 8 would make the loop
    // below look for a Page2 that is not in this list.
    for (int p = 0; p < 2; ++p)
        (edit.*pages).emplace_back(find.Object(root + "/Pages/Page" + std::to_string(p)));
    for (int i = 0; i < count; ++i) {
        // For the tab "Items" with prefix "Item", index 5 gives
        // "EditPanel/TabPages/Items/Pages/Page1/Item5", as 5 / 4 = 1.
        const std::string path = root + "/Pages/Page" +
                                 std::to_string(i / ChooseCharacterScreen::kEffectsPerPage) + "/" +
                                 prefix + std::to_string(i);
        // The button and its price are appended even when they are missing, so both lists keep the
        // index that the press passes on.
        GameObject* button = find.Object(path);
        (edit.*buttons).emplace_back(button);
        (edit.*prices).emplace_back(find.Object(path + "/Price"));
        // Bind accepts a missing button component, but the object itself has to exist before its
        // component can be asked for.
        if (button) Bind(button->GetComponent<ui::Button>(), &edit, press, i);
    }
    Bind(find.Get<ui::Button>(root + "/PagePrevious"), &edit, pageChange, 0);
    Bind(find.Get<ui::Button>(root + "/PageNext"), &edit, pageChange, 1);
}

// Connects the tabs first, then the outfits, the three effect lists and the buy controls. The
// outfits have no pages, so they are wired here and not through WireEffects.
void WireEditPanel(const LayoutLookup& find, EditCharacterController& edit) {
    const std::string panel = ChooseCharacterScreen::kEditPanel;
    edit.editPanel = find.Object(panel);
    edit.choosePanel = find.Object(ChooseCharacterScreen::kChoosePanel);
    // The order sets the tab numbers: Tab2 calls OnEnableTab with 2 and belongs to the page
    // "StealthFarts". Changing it means changing the layout's tab buttons too.
    const std::array<const char*, 4> tabs = {"Outfits", "Farts", "StealthFarts", "Items"};
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        edit.tabs.emplace_back(
            find.Object(panel + "/TabPages/" + tabs[static_cast<std::size_t>(i)]));
        const std::string tab = panel + "/Tabs/Tab" + std::to_string(i);
        Bind(find.Get<ui::Button>(tab), &edit, &EditCharacterController::OnEnableTab, i);
        edit.tabMarks.marks.emplace_back(find.Object(tab + "/Selected"));
    }
    edit.outfitButtons = find.Rows<GameObject>(panel + "/TabPages/Outfits/Outfit",
                                               ChooseCharacterScreen::kOutfits, "");
    edit.outfitPrices = find.Rows<GameObject>(panel + "/TabPages/Outfits/Outfit",
                                              ChooseCharacterScreen::kOutfits, "Price");
    // Indexing up to kOutfits - 1 relies on Rows giving one entry per outfit, with an empty one
    // where a card is missing.
    for (int k = 0; k < ChooseCharacterScreen::kOutfits; ++k) {
        if (GameObject* card = edit.outfitButtons[static_cast<std::size_t>(k)].get())
            Bind(card->GetComponent<ui::Button>(), &edit,
                 &EditCharacterController::OnOutfitCardPressed, k);
    }
    // Eight effects fill both pages. The two lists after this have six, so their second page holds
    // indices 4 and 5.
    WireEffects(find, edit, "Farts", "Fart", 8, &EditCharacterController::fartEffectsPages,
                &EditCharacterController::fartEffectsButtons, &EditCharacterController::fartPrices,
                &EditCharacterController::OnFartEffectPressed,
                &EditCharacterController::OnFartPageChange);
    WireEffects(find, edit, "StealthFarts", "StealthFart", 6,
                &EditCharacterController::stealthFartEffectPages,
                &EditCharacterController::stealthFartEffectsButtons,
                &EditCharacterController::stealthFartPrices,
                &EditCharacterController::OnStealthFartEffectPressed,
                &EditCharacterController::OnStealthFartPageChange);
    WireEffects(find, edit, "Items", "Item", 6, &EditCharacterController::specialItemsPages,
                &EditCharacterController::specialItemsButtons, &EditCharacterController::itemPrices,
                &EditCharacterController::OnSpecialItemPressed,
                &EditCharacterController::OnSpecialItemsPageChange);
    edit.buyItemObjects = {find.Object(panel + "/Buy")};
    edit.lockedEffect = find.Get<ui::Image>(panel + "/LockedEffect");
    // The coins label is outside the edit panel, so its path starts at the layout's root.
    edit.coinsText = find.Get<ui::Label>("Coins/Text");
    Bind(find.Get<ui::Button>(panel + "/Buy/Apply"), &edit,
         &EditCharacterController::OnApplyButtonPressed);
}

// The rewarded video of the choose panel, with its countdown once the day's videos are used.
void WireRewardButton(const LayoutLookup& find, ui::Label* coins) {
    const std::string path = std::string(ChooseCharacterScreen::kChoosePanel) + "/Reward";
    GameObject* object = find.Object(path);
    // The reward button is optional: a layout without it gets no reward controller, and the caller
    // carries on.
    if (!object) return;
    auto& reward = object->AddComponent<ChooseSceneRewardButtonController>();
    reward.rewardButton = object->GetComponent<ui::Button>();
    reward.playerCoins = coins;
    reward.limitText = find.Get<ui::Label>(path + "/LimitText");
    reward.localizationKeys = {"RewardButton.Available", "RewardButton.NextIn"};
    // Uses the button stored a few lines above, so it has to come after that assignment.
    Bind(reward.rewardButton.get(), &reward, &ChooseSceneRewardButtonController::CheckRewardButton);
}

}  // namespace

// Sets the screen up from the back to the front. The scene argument is not used, as objects are
// made through GameObject directly.
void BuildChooseCharacterScene(engine::Scene&) {
    StreetSelection::HandOverCatalogues();
    auto& camera = GameObject::Create("Main Camera").AddComponent<render::Camera>();
    camera.orthographicSize = kOrthographicSize;
    BuildStage();
    const auto layout =
        engine::AssetRegistry::Find<engine::ObjectTemplate>(ChooseCharacterScreen::kLayout);
    // Without a layout there is nothing to wire, so the build stops with a log line. The camera
    // and any street already exist by then, but no controller does.
    if (!layout) {
        engine::Log::Error(std::string("ChooseCharacterScene: the layout \"") +
                           ChooseCharacterScreen::kLayout + "\" is not in the content");
        return;
    }
    GameObject& root = GameObject::Instantiate(*layout);
    const LayoutLookup find(root, ChooseCharacterScreen::kLayout);
    // This controller gets an object of its own, so it exists whatever panels the layout has,
    // unlike the edit and reward controllers, which are added to layout objects.
    auto& screen =
        GameObject::Create("ChooseCharacterController").AddComponent<ChooseCharacterController>();
    screen.coinsText = find.Get<ui::Label>("Coins/Text");
    WireChoosePanel(find, screen);
    screen.editPanel = find.Object(ChooseCharacterScreen::kEditPanel);
    Bind(find.Get<ui::Button>("BackButton"), &screen,
         &ChooseCharacterController::OnBackButtonPressed);
    Bind(find.Get<ui::Button>("Coins"), &screen, &ChooseCharacterController::OnAddCoinsPressed);
    // One dialog is wired once and shared by both controllers. If it is missing, both get null.
    GameObject* dialog = find.Object("Dialog");
    if (dialog) MenuPieces::WireDialog(*dialog);
    screen.dialog = dialog;
    // The store is given the coins label from the screen, so coinsText has to be set before this.
    if (GameObject* store = find.Object("GameStore")) {
        MenuPieces::WireGameStore(*store, screen.coinsText.get());
        screen.gameStore = store;
    }
    WireRewardButton(find, screen.coinsText.get());
    // The edit controller is a component of the panel itself. Without the panel there is no such
    // controller, and screen.editPanel is empty as well.
    if (GameObject* panel = find.Object(ChooseCharacterScreen::kEditPanel)) {
        auto& edit = panel->AddComponent<EditCharacterController>();
        WireEditPanel(find, edit);
        edit.dialog = dialog;
    }
}

}  // namespace scenes
