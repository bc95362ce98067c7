/*
 * Turns the street layout into a working screen. Build instantiates the layout and then hands one
 * path lookup over its root to a series of wiring functions, each of which adds the components of
 * one area, fills their fields and binds their buttons. The GameController passed in is the shared
 * end of most of this: it receives the objects it has to steer, and most of the buttons call its
 * methods. Paths are relative to the layout's root, so renaming an object in the layout means
 * changing its path here or in the header's constants.
 */
#include "scenes/StreetScreen.h"

#include <functional>

#include "menus/DialogController.h"
#include "menus/RatePanelController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "scenes/ButtonBinding.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuPieces.h"
#include "scenes/StreetSettings.h"
#include "street/CoverIndicator.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/LosePanelController.h"
#include "street/PausePanelController.h"
#include "street/PlayerMarkerController.h"
#include "street/ResultPanel.h"
#include "street/StealthFartController.h"
#include "street/WinPanelController.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;

namespace {

// Both result panels name their shared parts alike under their own root.
ResultPanel ResultSummary(const LayoutLookup& find, const std::string& name) {
    // For the name "WinPanel" the body is "WinPanel/Body" and the task rows are looked up from
    // "WinPanel/Body/Objectives/Row". A part that is renamed has to be renamed under both panels,
    // since the same code reads the two.
    const std::string body = name + "/Body";
    const std::string row = body + "/Objectives/Row";
    const int n = StreetScreen::kTaskRows;
    ResultPanel summary;
    summary.panel = find.Object(name);
    summary.body = find.Object(body);
    summary.scoreText = find.Get<ui::Label>(body + "/Score");
    summary.newRecord = find.Object(body + "/NewRecord");
    summary.objectivesPanel = find.Object(body + "/Objectives");
    // The six lists are asked for with the same row path and the same count, so that they describe
    // the same rows. The empty last argument stands for the row object itself, the others for a
    // part within it.
    summary.rows.taskObject = find.Rows<GameObject>(row, n, "");
    summary.rows.taskSprite = find.Rows<ui::Image>(row, n, "Icon");
    summary.rows.taskProgress = find.Rows<ui::Label>(row, n, "Progress");
    summary.rows.taskCompleted = find.Rows<GameObject>(row, n, "Completed");
    summary.rows.taskBgComplete = find.Rows<GameObject>(row, n, "BgComplete");
    summary.rows.taskBgIncomplete = find.Rows<GameObject>(row, n, "BgIncomplete");
    summary.levelFillLine = find.Get<ui::Image>(body + "/Experience/Fill");
    summary.coinsText = find.Get<ui::Label>(body + "/Coins/Text");
    return summary;
}

// Each of the four areas is guarded by itself, so a layout without one of them still gets the
// others wired. Components are added to objects the layout already holds; no new objects are made.
void WireFartControls(const LayoutLookup& find) {
    if (GameObject* button = find.Object(StreetScreen::kFartButton)) {
        auto& fart = button->AddComponent<FartController>();
        // The button component sits on the very object that receives the controller, so it is
        // fetched from there and not by a path.
        fart.fartButton = button->GetComponent<ui::Button>();
        fart.fartProgressBar = find.Get<ui::Image>("FartPanel/FartBar/Fill");
        fart.dynamicCircle = find.Object("FartPanel/FartButton/DynamicCircle");
        fart.keyHint = find.Object("FartPanel/FartButton/Label");
    }
    if (GameObject* button = find.Object(StreetScreen::kStealthFartButton)) {
        auto& stealth = button->AddComponent<StealthFartController>();
        stealth.stealthFartButton = button->GetComponent<ui::Button>();
        stealth.stealthFartProgressBar = find.Get<ui::Image>("StealthFartPanel/StealthBar/Fill");
        stealth.dynamicCircle = find.Object("StealthFartPanel/StealthFartButton/DynamicCircle");
        stealth.keyHint = find.Object("StealthFartPanel/StealthFartButton/Label");
    }
    // The indicator sits on the cover object but also drives parts outside it: the two lane
    // warnings under "CarComing" and the glow under the fart button. Moving the cover in the
    // layout therefore does not move those two paths.
    if (GameObject* cover = find.Object(StreetScreen::kCover)) {
        auto& indicator = cover->AddComponent<CoverIndicator>();
        indicator.lit = find.Object(std::string(StreetScreen::kCover) + "/Lit");
        indicator.ending = find.Object(std::string(StreetScreen::kCover) + "/Ending");
        indicator.drain = find.Get<ui::Image>(std::string(StreetScreen::kCover) + "/Ending/Drain");
        indicator.unlit = find.Object(std::string(StreetScreen::kCover) + "/Unlit");
        // The position in the list is the lane number: entry 0 is "CarComing/Lane0" and entry 1 is
        // "CarComing/Lane1".
        indicator.carComing = {find.Object(std::string(StreetScreen::kCarComing) + "/Lane0"),
                               find.Object(std::string(StreetScreen::kCarComing) + "/Lane1")};
        indicator.buttonGlow = find.Object(std::string(StreetScreen::kFartButton) + "/CoverGlow");
    }
    // The text is the label on the same object as the component.
    if (GameObject* value = find.Object("PointsBar/Value")) {
        value->AddComponent<GamePoints>().gamePointsText = value->GetComponent<ui::Label>();
    }
}

WinPanelController* WireWinPanel(const LayoutLookup& find, GameController& game) {
    // A layout without the panel gives null, which Build stores in the controller as it is. The
    // panel's buttons are then not bound either.
    GameObject* panelObject = find.Object("WinPanel");
    if (!panelObject) return nullptr;
    auto& win = panelObject->AddComponent<WinPanelController>();
    win.summary = ResultSummary(find, "WinPanel");
    win.oneStar = find.Object("WinPanel/Body/Stars/OneStar");
    win.twoStars = find.Object("WinPanel/Body/Stars/TwoStars");
    win.threeStars = find.Object("WinPanel/Body/Stars/ThreeStars");
    // The two pictures come from the asset registry by name, not from the layout, so they depend
    // on the loaded content and not on the panel's objects.
    win.finish = engine::AssetRegistry::Find<render::Sprite>("StreetUi.Finish");
    win.nextLevel = engine::AssetRegistry::Find<render::Sprite>("StreetUi.NextLevel");
    // Held as an object, while the click below is bound to the button component at the same path;
    // the two paths have to stay alike. The levels button is treated the same way.
    win.nextLevelButton = find.Object("WinPanel/Body/NextLevel");
    win.doubleCoinsButton = find.Get<ui::Button>("WinPanel/Body/DoubleCoins");
    win.levelsButton = find.Object("WinPanel/Body/Levels");
    // The one button here that the panel answers itself; the other three go to the game
    // controller.
    Bind(win.doubleCoinsButton.get(), &win, &WinPanelController::OnDoubleCoinsButtonPressed);
    Bind(find.Get<ui::Button>("WinPanel/Body/NextLevel"), &game, &GameController::NextLevel);
    Bind(find.Get<ui::Button>("WinPanel/Body/Levels"), &game, &GameController::OnLevelsClick);
    // Back leads to the level page at once, also while the double-coins offer still stands.
    Bind(find.Get<ui::Button>("WinPanel/Body/Back"), &game, &GameController::OnLevelsClick);
    return &win;
}

LosePanelController* WireLosePanel(const LayoutLookup& find, GameController& game) {
    // Works as for the win panel: null when the panel is not in the layout, and no buttons bound
    // in that case.
    GameObject* panelObject = find.Object("LosePanel");
    if (!panelObject) return nullptr;
    auto& lose = panelObject->AddComponent<LosePanelController>();
    lose.summary = ResultSummary(find, "LosePanel");
    lose.rewardVideoButton = find.Get<ui::Button>("LosePanel/Body/WatchVideo");
    lose.lossReasonText = find.Get<ui::Label>(StreetScreen::kLossReason);
    // The reward button calls the same method as the screen's "ContinueButton", which
    // WireGameController binds, so a change to that method affects both.
    Bind(lose.rewardVideoButton.get(), &game, &GameController::onPlayAgainClick);
    Bind(find.Get<ui::Button>("LosePanel/Body/Levels"), &game, &GameController::OnLevelsClick);
    Bind(find.Get<ui::Button>("LosePanel/Body/Restart"), &game, &GameController::Restart);
    return &lose;
}

void WirePausePanel(const LayoutLookup& find, GameController& game) {
    // The component goes on the panel's body, not on "PausePanel" itself. WireGameController hands
    // the controller both objects separately, the outer one as pausePanel and the body as
    // pauseBackgrPanel.
    if (GameObject* body = find.Object("PausePanel/Body")) {
        auto& pause = body->AddComponent<PausePanelController>();
        // The toggles are only handed over here; unlike the buttons below, they get no handler
        // from this function.
        pause.musicToggle = find.Get<ui::Toggle>("PausePanel/Body/Music");
        pause.soundsToggle = find.Get<ui::Toggle>("PausePanel/Body/Sounds");
        pause.vibraToggle = find.Get<ui::Toggle>("PausePanel/Body/Vibration");
    }
    // This button lies at the top of the layout, outside the pause panel, and the bindings from
    // here on do not depend on the body having been found above.
    Bind(find.Get<ui::Button>("PauseButton"), &game, &GameController::onClickMenu);
    Bind(find.Get<ui::Button>("PausePanel/Body/Resume"), &game, &GameController::onContinueClick);
    Bind(find.Get<ui::Button>("PausePanel/Body/Home"), &game, &GameController::onMenuExitClick);
    Bind(find.Get<ui::Button>("PausePanel/Body/Restart"), &game, &GameController::Restart);
    Bind(find.Get<ui::Button>("PausePanel/Body/Levels"), &game, &GameController::OnLevelsClick);
}

GameObject* WireRatePanel(const LayoutLookup& find, DialogController* dialog) {
    // The panel's object is returned, not its component, because the controller keeps the object
    // in its RatePanel field.
    GameObject* panel = find.Object("RatePanel");
    if (!panel) return nullptr;
    auto& rate = panel->AddComponent<RatePanelController>();
    rate.storePageUrl = StreetSettings::StorePageUrl();
    // The dialog pointer may be null, and the field then keeps its default. What is stored is the
    // dialog's game object, which is why the component is not passed on directly.
    if (dialog) rate.dialog = &dialog->gameObject();
    // All three answers go to the rate panel's own component, so the game controller takes no part
    // in them.
    Bind(find.Get<ui::Button>("RatePanel/Body/RateUs"), &rate,
         &RatePanelController::OnButtonRateUsPressed);
    Bind(find.Get<ui::Button>("RatePanel/Body/Later"), &rate,
         &RatePanelController::OnButtonRemindLaterPressed);
    Bind(find.Get<ui::Button>("RatePanel/Body/Never"), &rate,
         &RatePanelController::OnButtonNeverPressed);
    return panel;
}

void WirePlayerMarker(const LayoutLookup& find) {
    // The component stays on the root while its `marker` field points to the "Body" child, which
    // holds the arrow and the tag. The two are different objects, so hiding the body leaves the
    // object with the component as it is.
    GameObject* root = find.Object(StreetScreen::kPlayerMarker);
    if (!root) return;
    auto& marker = root->AddComponent<PlayerMarkerController>();
    marker.marker = find.Object(std::string(StreetScreen::kPlayerMarker) + "/Body");
    marker.arrow = find.Object(std::string(StreetScreen::kPlayerMarker) + "/Body/Arrow");
    marker.tag = find.Object(std::string(StreetScreen::kPlayerMarker) + "/Body/Tag");
}

void WireGameController(const LayoutLookup& find, GameController& game) {
    // The canvas is the instantiated layout root, the same object that Build returns.
    game.canvas = &find.root();
    // The stealth panel appears twice on purpose of use: in this group with the pause button and
    // the fart panel, and by itself in the next field.
    game.ui_objects = {find.Object("PauseButton"), find.Object("FartPanel"),
                       find.Object("StealthFartPanel")};
    game.stealthFartPanel = find.Object("StealthFartPanel");
    game.loadingScreen = find.Object("LoadingScreen");
    game.pausePanel = find.Object("PausePanel");
    game.pauseBackgrPanel = find.Object("PausePanel/Body");
    // A level's points target is the first row of the task box, pictured by a star.
    game.gamePointsTaskBar = find.Object("TaskBar/Points");
    game.gamePointsBar = find.Object("PointsBar");
    game.gamePointsTask = find.Get<ui::Label>("TaskBar/Points/Objective");
    game.gamePointsCollected = find.Get<ui::Label>("TaskBar/Points/Collected");
    // The lookup may give no image, so the star is set only when the icon is there. The picture is
    // replaced on the screen's instance, not on the layout.
    if (auto* star = find.Get<ui::Image>("TaskBar/Points/Icon"))
        star->sprite = engine::AssetRegistry::Find<render::Sprite>("StreetUi.Star");
    game.ruleHint = find.Object("TaskBar/RuleHint");
    game.taskBar = find.Object("TaskBar");
    // The points row above is separate from these rows: a task box has "TaskBar/Points" and up to
    // kTaskRows, that is 4, rows looked up from "TaskBar/Row". The four lists share path and count
    // so that they describe the same rows.
    game.taskObject = find.Rows<GameObject>("TaskBar/Row", StreetScreen::kTaskRows, "");
    game.taskSprite = find.Rows<ui::Image>("TaskBar/Row", StreetScreen::kTaskRows, "Icon");
    game.taskObjective = find.Rows<ui::Label>("TaskBar/Row", StreetScreen::kTaskRows, "Objective");
    game.taskCollected = find.Rows<ui::Label>("TaskBar/Row", StreetScreen::kTaskRows, "Collected");
    game.callbackContinueButton = find.Get<ui::Button>("ContinueButton");
    Bind(game.callbackContinueButton.get(), &game, &GameController::onPlayAgainClick);
}

}  // namespace

GameObject* StreetScreen::Build(GameController& controller) {
    // Looked up before anything is changed, so when the layout is missing the controller's fields
    // are left as they were and no object is created.
    const auto layout = engine::AssetRegistry::Find<engine::ObjectTemplate>(kLayout);
    if (!layout) {
        engine::Log::Error(std::string("RecordGameScene: the layout \"") + kLayout +
                           "\" is not in the content; the street has no screen");
        return nullptr;
    }
    GameObject& root = GameObject::Instantiate(*layout);
    const LayoutLookup find(root, kLayout);
    // A static of ResultPanel, so one assignment serves both the win and the lose summary.
    ResultPanel::leaderboardId = StreetSettings::LeaderboardId();
    WireFartControls(find);
    WireGameController(find, controller);
    // This and the next call may store null when the layout lacks the panel.
    controller.winPanel = WireWinPanel(find, controller);
    controller.losePanel = WireLosePanel(find, controller);
    WirePausePanel(find, controller);
    WirePlayerMarker(find);
    // Placed last so that it stands in front of every panel.
    DialogController* dialog = MenuPieces::PlaceDialog(root);
    // Comes after PlaceDialog because the rate panel needs the dialog's object.
    controller.RatePanel = WireRatePanel(find, dialog);
    return &root;
}

}  // namespace scenes
