/*
 * Assembles the street scene in code, apart from the screen, which StreetScreen builds from a
 * layout. The actors come first, then the game controller, and then the screen, which is built
 * around that controller. The tutorial wiring and the optional automatic player both need the
 * screen and are left out when it could not be built.
 */
#include "scenes/RecordGameScene.h"

#include <string>

#include "core/content/Content.h"
#include "menus/RatePanelController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "scenes/LayoutLookup.h"
#include "scenes/StreetScreen.h"
#include "scenes/StreetSelection.h"
#include "scenes/TutorialScreen.h"
#include "street/AutoPlayer.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/LocationController.h"
#include "street/LosePanelController.h"
#include "street/MainCharacterController.h"
#include "street/PausePanelController.h"
#include "street/SideWalkElementsController.h"
#include "street/StealthFartController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "street/WinPanelController.h"

namespace scenes {

using engine::GameObject;

namespace {

// Half the height of the view: 2 x 5.4 gives 10.8 units, and at 16:9 the width is 10.8 x 16 / 9 =
// 19.2.
constexpr float kOrthographicSize = 5.4f;  // a 19.2 x 10.8 world view

// Each actor gets an object of its own, with no parent and no reference passed between them here.
void BuildStreetActors() {
    auto& camera = GameObject::Create("Main Camera").AddComponent<render::Camera>();
    camera.orthographicSize = kOrthographicSize;

    auto& location = GameObject::Create("LocationController").AddComponent<LocationController>();
    // Without loaded content locationsData keeps its default, and the actor is created all the
    // same.
    if (Content::IsLoaded()) location.locationsData = Content::Get().locations;
    GameObject::Create("MainCharacterController").AddComponent<MainCharacterController>();
    GameObject::Create("VehicleController").AddComponent<VehicleController>();
    GameObject::Create("SideWalkElementsController").AddComponent<SideWalkElementsController>();
    GameObject::Create("SubsidiaryCharactersController")
        .AddComponent<SubsidiaryCharactersController>();
}

// Returns null without logging, unlike LayoutLookup::Get, when the object or its image is missing.
ui::Image* FindImage(GameObject& root, const std::string& path) {
    GameObject* object = root.Find(path);
    return object ? object->GetComponent<ui::Image>() : nullptr;
}

}  // namespace

void BuildRecordGameScene(engine::Scene&) {
    StreetSelection::HandOverCatalogues();
    BuildStreetActors();
    auto& controller = GameObject::Create("GameController").AddComponent<GameController>();
    // A null screen does not undo the steps above: the actors and the game controller stay in the
    // scene.
    GameObject* screen = StreetScreen::Build(controller);
    // The lookup is a temporary that refers to the screen's root and ends with this statement, so
    // Wire can use it only during the call.
    if (screen) TutorialScreen::Wire(LayoutLookup(*screen, StreetScreen::kLayout));
    // The flag is read once, while the scene is built, so changing it later does not affect a
    // scene that already stands.
    if (screen && AutoPlayer::enabled) {
        auto& player = GameObject::Create("AutoPlayer").AddComponent<AutoPlayer>();
        player.fartButton = screen->Find(StreetScreen::kFartButton);
        player.stealthFartButton = screen->Find(StreetScreen::kStealthFartButton);
        player.game = &controller;
        // What the screen-only player looks at: the badge's states and the bars' fills.
        const std::string cover = StreetScreen::kCover;
        // The cover path is held as a std::string so that "+" can append the child names; two
        // plain character pointers cannot be added.
        player.screen.coverLit = screen->Find(cover + "/Lit");
        player.screen.coverEnding = screen->Find(cover + "/Ending");
        player.screen.coverDrain = FindImage(*screen, cover + "/Ending/Drain");
        player.screen.fartBar = FindImage(*screen, "FartPanel/FartBar/Fill");
        player.screen.stealthBar = FindImage(*screen, "StealthFartPanel/StealthBar/Fill");
    }
}

}  // namespace scenes
