/*
 * Creates the loading controller on an object of its own, then builds the layout and adds a
 * progress bar to its root. The bar does not know the controller: it asks a callback, which reads
 * the progress of the controller's load operation.
 */
#include "scenes/LoadingScene.h"

#include "core/LoadingScreenController.h"
#include "menus/LoadingProgressBar.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuLayout.h"

namespace scenes {

namespace {
// The street usually loads within a few frames; the bar then jumps to what the load reports.
constexpr float kLoadingBarSeconds = 0.5f;
}  // namespace

void BuildLoadingScene(engine::Scene&) {
    // Created ahead of the layout lookup, so the controller exists even when the early return
    // below leaves the scene without a picture.
    auto& loading = engine::GameObject::Create(LoadingScreen::LoadingScreenController::kTypeName)
                        .AddComponent<LoadingScreen::LoadingScreenController>();
    const auto layout = engine::AssetRegistry::Find<engine::ObjectTemplate>(MenuLayout::kLoading);
    if (!layout) {
        engine::Log::Error(std::string("LoadingScene: the layout \"") + MenuLayout::kLoading +
                           "\" is not in the content; the loading scene shows nothing");
        return;
    }
    engine::GameObject& root = engine::GameObject::Instantiate(*layout);
    const LayoutLookup find(root, MenuLayout::kLoading);
    auto& bar = root.AddComponent<LoadingProgressBar>();
    bar.fill = find.Get<ui::Image>(MenuLayout::kProgressFill);
    bar.timeConstant = kLoadingBarSeconds;
    // The callback outlives this function, so it captures a Ref by value and tests it on each
    // call.
    const engine::Ref<LoadingScreen::LoadingScreenController> controller(&loading);
    bar.reported = [controller] {
        // Reports 0 while there is no controller or it has no operation yet.
        if (!controller || !controller->operation()) return 0.0f;
        return controller->operation()->progress();
    };
}

}  // namespace scenes
