#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

class DialogController;
class GameStoreController;

namespace scenes {

// The pieces that several screens place: the shared dialog and the coin store overlay.
// A screen either names their templates in its layout ("Menus.Dialog", "Menus.GameStore";
// see MenuLayout.h) and wires the built object, or has them placed under an object of its
// own. Both come hidden: the dialog opens through DialogController::Show, the store when the
// screen activates it (only the main menu also calls CheckLimits).
class MenuPieces {
public:
    static DialogController* WireDialog(engine::GameObject& dialog);
    static DialogController* PlaceDialog(engine::GameObject& parent);

    // `coins` is the screen's coin label that the store refreshes as well; null for the
    // store's own balance only.
    static GameStoreController* WireGameStore(engine::GameObject& store, ui::Label* coins);
    static GameStoreController* PlaceGameStore(engine::GameObject& parent, ui::Label* coins);
};

}  // namespace scenes
