/*
 * Instantiates the "Gallery" layout, attaches a GalleryController to its root and fills the
 * controller's fields with what it finds under fixed paths. Two local helpers do the lookups, one
 * handing back a component and the other the object itself. Both log a miss and return null, so
 * one absent piece leaves one field empty while the wiring carries on.
 */
#include "scenes/GalleryScene.h"

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "scenes/GalleryController.h"

namespace scenes {

namespace {
// A component on the object at `path` under `root`, or null (and a log line).
template <class T>
T* At(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    // A missing object and an object without a T both end as null here, so the single message
    // below covers the two cases.
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found)
        engine::Log::Error(std::string("Gallery layout: nothing fitting at \"") + path + "\"");
    return found;
}

engine::GameObject* Object(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    if (!object) engine::Log::Error(std::string("Gallery layout: no object \"") + path + "\"");
    return object;
}
}  // namespace

void BuildGalleryScene(engine::Scene&) {
    auto layout = engine::AssetRegistry::Find<engine::ObjectTemplate>("Gallery");
    // Leaves before anything is instantiated, so without the layout the scene gets no controller
    // either.
    if (!layout) {
        engine::Log::Error("Gallery layout is not loaded (content/layouts/Gallery.json)");
        return;
    }
    engine::GameObject& root = engine::GameObject::Instantiate(*layout);
    auto& c = root.AddComponent<GalleryController>();
    // The skeleton and the outline are two components of one object, hence the same path twice.
    c.skeleton = At<render::SkeletonAnimation>(root, "World/Walker");
    c.outline = At<render::OutlineHighlight>(root, "World/Walker");
    c.animationCaption = At<ui::Label>(root, "Canvas/Animation Caption");
    c.pressButton = At<ui::Button>(root, "Canvas/Controls/Press Button");
    c.clickCount = At<ui::Label>(root, "Canvas/Controls/Click Count");
    c.outlineToggle = At<ui::Toggle>(root, "Canvas/Controls/Outline Toggle");
    c.pulse = At<ui::Animator>(root, "Canvas/Controls/Pulse");
    c.dropdown = At<ui::Dropdown>(root, "Canvas/Controls/Language Dropdown");
    c.chosen = At<ui::Label>(root, "Canvas/Controls/Chosen");
    // The arrows are held as whole objects, not as one of their components, so they go through
    // Object instead of At.
    c.arrowClosed = Object(root, "Canvas/Controls/Language Dropdown/Arrow Closed");
    c.arrowOpen = Object(root, "Canvas/Controls/Language Dropdown/Arrow Open");
    c.fill = At<ui::Image>(root, "Canvas/Controls/Fill Bar/Fill");
    c.fillCaption = At<ui::Label>(root, "Canvas/Controls/Fill Caption");
    c.tweenBox = Object(root, "Canvas/Controls/Tween Track/Box");
}

}  // namespace scenes
