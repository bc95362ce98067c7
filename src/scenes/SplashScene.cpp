/*
 * Builds the start-up scene in two parts: first the objects that do not need the layout, then the
 * picture with its dialog and progress bar. The two meet in the local `splash`, which gets its
 * catalogues in the first part and its dialog in the second. When the layout is missing, the first
 * part stays in place and only the second is left out.
 */
#include "scenes/SplashScene.h"

#include "core/content/Content.h"
#include "menus/LoadingProgressBar.h"
#include "menus/SplashScreenImpl.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPieces.h"
#include "services/MonetizationController.h"

namespace scenes {

namespace {
// The bar's pace: most of its way in the 2 s of the start-up wait.
constexpr float kSplashBarSeconds = 1.0f;
}  // namespace

void BuildSplashScene(engine::Scene&) {
    // The consent flow starts with the first one, at launch, and is kept for the run.
    engine::GameObject::Create("MonetizationController").AddComponent<MonetizationController>();
    auto& splash =
        engine::GameObject::Create(SplashScreenImpl::kTypeName).AddComponent<SplashScreenImpl>();
    // Asked before the content is fetched; without content the five lists stay as the new
    // component has them.
    if (Content::IsLoaded()) {
        const GameContent& content = Content::Get();
        splash.fartEffects = content.fartEffects;
        splash.stealthFartEffects = content.stealthFartEffects;
        splash.specialItems = content.specialItems;
        splash.characters = content.characters;
        splash.opponentsWithReaction = content.opponentsWithReaction;
    }
    const auto layout = engine::AssetRegistry::Find<engine::ObjectTemplate>(MenuLayout::kSplash);
    if (!layout) {
        engine::Log::Error(std::string("SplashScene: the layout \"") + MenuLayout::kSplash +
                           "\" is not in the content; the start-up scene shows nothing");
        return;
    }
    engine::GameObject& root = engine::GameObject::Instantiate(*layout);
    const LayoutLookup find(root, MenuLayout::kSplash);
    splash.dialog = MenuPieces::PlaceDialog(root);
    auto& bar = root.AddComponent<LoadingProgressBar>();
    // The bar moves an image of the layout, so it can only be wired after the layout has been
    // instantiated.
    bar.fill = find.Get<ui::Image>(MenuLayout::kProgressFill);
    bar.timeConstant = kSplashBarSeconds;
}

}  // namespace scenes
