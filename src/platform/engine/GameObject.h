#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, an active flag, a transform, children and components.
// Objects belong to a scene (or to their parent) and are destroyed with it.
class GameObject final : public Object {
public:
    // A new object at the root of the scene being built (else the active scene), or
    // under `parent`.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template at a world position and rotation. Its components wake
    // (Awake, OnEnable) once the whole object is built, so builders may set their fields first.
    static GameObject& Instantiate(const ObjectTemplate& source, Vec3 position = {},
                                   float rotation = 0, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    ~GameObject() override;

    Transform transform{*this};

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Being built or in a scene that is not running yet: no hooks until then.
    bool IsLive() const { return live_; }
    bool IsDestroyPending() const { return destroyPending_; }

    GameObject* parent() const { return parent_; }
    // Null parent moves the object to the root of its scene.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    // A descendant by name, or by path of names ("Panel/Buttons/Play"); null when absent.
    GameObject* Find(std::string_view path) const;
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        return found;
    }

    // Depth first, this object included; objects inactive in the hierarchy are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class World;

    GameObject(std::string name, Scene* scene);
    static GameObject& CreateIn(std::string name, GameObject* parent, bool held);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Brings hooks in line with whether the object now takes part in the frame loop.
    void Refresh(bool parentLive);
    bool ParentLive() const;
    void SetSceneRecursive(Scene* scene);
    // Disable and destroy hooks for this subtree, before it is freed.
    void TearDown();
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string name_;
    bool activeSelf_ = true;
    bool held_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
