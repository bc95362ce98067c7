/*
 * Builds and maintains the object tree, and turns changes in it into component hooks. An object is
 * live when its parent (or, for a root, its scene) is live, its own flag is on and it is not held.
 * Creation, activation and reparenting change one of these inputs and then call Refresh, which
 * sends the hooks and passes the result down. Destroy only marks and queues; TearDown sends the
 * final hooks while the subtree still exists.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    // Children first, so that no child outlives the parent it points to.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::CreateIn(std::string name, GameObject* parent, bool held) {
    Scene* scene = parent ? parent->scene_ : &SceneManager::BuildTarget();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& created = *object;
    created.held_ = held;
    created.parent_ = parent;
    auto& siblings = parent ? parent->children_ : scene->roots_;
    siblings.push_back(std::move(object));
    // Has no effect on a held object, which stays not live until Instantiate releases it.
    created.Refresh(created.ParentLive());
    return created;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, false);
}

GameObject& GameObject::Instantiate(const ObjectTemplate& source, Vec3 position, float rotation,
                                    GameObject* parent) {
    GameObject& created = CreateIn(source.name(), parent, true);
    source.Build(created);
    // Placed while still held, so Awake and OnEnable already see the final position and rotation.
    created.transform.SetPosition(position);
    created.transform.SetRotation(rotation);
    created.held_ = false;
    created.Refresh(created.ParentLive());
    return created;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // The mark makes repeated calls harmless: one object is queued once through here.
    object->destroyPending_ = true;
    World::QueueDestroy(object->handle());
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    World::QueueDestroy(component->handle());
}

bool GameObject::activeInHierarchy() const {
    return activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy());
}

bool GameObject::ParentLive() const {
    // A root has no parent to ask, so its scene's running state takes that place.
    return parent_ ? parent_->live_ : (scene_ != nullptr && scene_->running());
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Refresh(ParentLive());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    World::RegisterComponent(added);
    if (!live_) return;  // it wakes when the object first becomes live
    added.awoken_ = true;
    Component::Call(added, &Component::Awake, "Awake");
    // Checked again because Awake may have deactivated the object, or disabled or enabled this
    // component; in the last case OnEnable has already been sent.
    if (live_ && added.enabled_ && !added.enableNotified_) {
        added.enableNotified_ = true;
        Component::Call(added, &Component::OnEnable, "OnEnable");
    }
}

void GameObject::Refresh(bool parentLive) {
    const bool live = parentLive && activeSelf_ && !held_;
    // Stops the walk when nothing changed, so a subtree below an inactive child gets no repeated
    // hooks.
    if (live == live_) return;
    // Stored before any hook runs, so a hook that calls SetActive compares against the new state
    // and its nested Refresh does the right work.
    live_ = live;
    // Indexes, not iterators: a hook may add components or children, or deactivate us.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (live_) {
            if (!c.awoken_) {
                c.awoken_ = true;
                Component::Call(c, &Component::Awake, "Awake");
            }
            // Reads live_ rather than the local value, since Awake may just have switched the
            // object off.
            if (live_ && c.enabled_ && !c.enableNotified_) {
                c.enableNotified_ = true;
                Component::Call(c, &Component::OnEnable, "OnEnable");
            }
        } else {
            if (c.enableNotified_) {
                c.enableNotified_ = false;
                Component::Call(c, &Component::OnDisable, "OnDisable");
            }
            // Routines end with deactivation, while delayed calls are not cancelled here; TearDown
            // does that.
            RoutineScheduler::StopOwnedBy(c.handle());
        }
    }
    // Passes the current live_, which a hook above may have changed since this call began.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Refresh(live_);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes one name per round and looks among direct children only. For "Panel/Play" it finds Panel,
// then looks for Play inside it. The first child of a given name is taken with no return to later
// ones of the same name, and an empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    // Ownership is taken before the slot is erased; erasing first would delete this object. The
    // caller must keep the result for as long as it uses the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at the new parent itself, so it also refuses making an object its own child. Such a
    // loop would own itself and activeInHierarchy would never reach a root.
    for (const GameObject* up = newParent; up; up = up->parent_) {
        if (up == this) {
            Log::Error("'" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    }
    // The world pose is read while the old parent still applies, and is set again once the new one
    // is in place.
    const Vec3 position = transform.position();
    const float rotation = transform.rotation();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    parent_ = newParent;
    Scene* scene = newParent ? newParent->scene_ : scene_;
    SetSceneRecursive(scene);
    (newParent ? newParent->children_ : scene->roots_).push_back(std::move(self));
    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    // The new parent may differ in liveness, so moving a live object under an inactive one sends
    // OnDisable.
    Refresh(ParentLive());
}

void GameObject::TearDown() {
    // From here Destroy on this object is ignored, so its own hooks cannot queue it again.
    destroyPending_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enableNotified_) {
            c.enableNotified_ = false;
            Component::Call(c, &Component::OnDisable, "OnDisable");
        }
        RoutineScheduler::StopOwnedBy(c.handle());
        InvokeScheduler::Cancel(c.handle());
        // OnDestroy pairs with Awake: a component that never woke gets none, and the flag prevents
        // a second call.
        if (c.awoken_ && !c.destroyNotified_) {
            c.destroyNotified_ = true;
            Component::Call(c, &Component::OnDestroy, "OnDestroy");
        }
    }
    // Cleared only after the hooks, so this object still counts as live in its own OnDisable and
    // OnDestroy. Its children are torn down after it.
    live_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
}

}  // namespace engine
