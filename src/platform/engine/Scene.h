#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: its root objects. A scene runs (its objects get hooks) once it is
// activated; a scene prepared in the background waits without hooks.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool running() const { return running_; }

    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const;
    // The first object of that name anywhere in the scene, depth first; null when absent.
    GameObject* FindObject(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;

    void SetRunning(bool running);
    void TearDown();

    std::string name_;
    int buildIndex_;
    bool running_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
