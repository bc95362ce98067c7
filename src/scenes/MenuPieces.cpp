/*
 * Gives a dialog or a coin store its controller, fills the controller's fields from the piece's
 * own children and binds its buttons. The Place methods first create the piece from its template
 * and then hand it to the matching Wire method, so both routes end with the same wiring. A Wire
 * method adds a new controller on each call, so call it once per object.
 */
#include "scenes/MenuPieces.h"

#include "core/GameManager.h"
#include "menus/DialogController.h"
#include "menus/GameStoreController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "scenes/ButtonBinding.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuLayout.h"

namespace scenes {

namespace {

// Named as the screens' layouts name the piece, so every screen finds it by the same path.
engine::GameObject* Place(const char* templateName, const char* name, engine::GameObject& parent) {
    // A missing template is logged here, and the null result travels through PlaceDialog or
    // PlaceGameStore to the screen.
    const auto source = engine::AssetRegistry::Find<engine::ObjectTemplate>(templateName);
    if (!source) {
        engine::Log::Error(std::string("The template \"") + templateName +
                           "\" is not in the content");
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Instantiate(*source, {}, 0, &parent);
    object.SetName(name);
    // Placed pieces are hidden here because the Wire methods leave the active state as they find
    // it.
    object.SetActive(false);
    return &object;
}

}  // namespace

DialogController* MenuPieces::WireDialog(engine::GameObject& dialog) {
    namespace D = MenuLayout::Dialog;
    const LayoutLookup find(dialog, MenuLayout::kDialogTemplate);
    auto& controller = dialog.AddComponent<DialogController>();
    // The buttons are stored as plain objects here and looked up again below as ui::Button for
    // their presses.
    controller.yes = find.Object(D::kYes);
    controller.no = find.Object(D::kNo);
    controller.ok = find.Object(D::kOk);
    controller.message = find.Get<ui::Label>(D::kMessage);
    // The bound value is the answer passed to Finish: Yes and Ok give true, No gives false.
    Bind(find.Get<ui::Button>(D::kYes), &controller, &DialogController::Finish, true);
    Bind(find.Get<ui::Button>(D::kNo), &controller, &DialogController::Finish, false);
    Bind(find.Get<ui::Button>(D::kOk), &controller, &DialogController::Finish, true);
    return &controller;
}

DialogController* MenuPieces::PlaceDialog(engine::GameObject& parent) {
    engine::GameObject* dialog =
        Place(MenuLayout::kDialogTemplate, MenuLayout::MainMenu::kDialog, parent);
    return dialog ? WireDialog(*dialog) : nullptr;
}

GameStoreController* MenuPieces::WireGameStore(engine::GameObject& store, ui::Label* coins) {
    namespace S = MenuLayout::GameStore;
    const LayoutLookup find(store, MenuLayout::kGameStoreTemplate);
    auto& controller = store.AddComponent<GameStoreController>();
    controller.gameStore = &store;
    controller.rewardVideoButton = find.Get<ui::Button>(S::kRewardVideo);
    // One index links the label and its text key, so both arrays must be filled at the same
    // position.
    const auto video = static_cast<std::size_t>(GameStoreController::REWARDED_VIDEO_BUTTON);
    controller.limitTexts[video] = find.Get<ui::Label>(S::kLimitText);
    controller.localizationKeys[video] = S::kVideoLimitKey;
    // The screen's label may be null; the store's own label is found inside the piece on the next
    // line.
    controller.playerCoins = coins;
    controller.storeCoins = find.Get<ui::Label>(S::kCoins);
    Bind(controller.rewardVideoButton.get(), &controller, &GameStoreController::CheckRewardButton);
    Bind(find.Get<ui::Button>(S::kClose), &controller, &GameStoreController::CloseGameStore);
    return &controller;
}

GameStoreController* MenuPieces::PlaceGameStore(engine::GameObject& parent, ui::Label* coins) {
    engine::GameObject* store =
        Place(MenuLayout::kGameStoreTemplate, MenuLayout::MainMenu::kGameStore, parent);
    return store ? WireGameStore(*store, coins) : nullptr;
}

}  // namespace scenes
