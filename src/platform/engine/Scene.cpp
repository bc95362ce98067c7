/*
 * Finds objects by name in a scene's tree and passes changes of the running state and the teardown
 * on to the root objects.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Depth first, a parent before its children, so among duplicate names the first in that order
// wins.
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = FindIn(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::GetRoot(std::size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

GameObject* Scene::FindObject(std::string_view name) const {
    for (const auto& root : roots_) {
        if (GameObject* found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

void Scene::SetRunning(bool running) {
    running_ = running;
    // Indexing and rereading the size keep the loop valid if roots_ grows during a Refresh call.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->Refresh(running_);
}

void Scene::TearDown() {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->TearDown();
    running_ = false;
}

}  // namespace engine
