#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace engine {

// Scenes by name and build position. A builder creates a scene's objects; loading replaces
// the current scene after the frame's drawing.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();  // in build order
    static void ClearRegistry();

    static Scene& GetActiveScene();
    // Where new root objects go: the scene being built, else the active scene.
    static Scene& BuildTarget();

    // An unknown scene logs one error line and the current scene stays.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void ReloadActiveScene();
    // Replaces the current scene right away; for start-up and tests, never inside a frame.
    static bool Open(const std::string& name);

    // Called by the frame loop after drawing; `beforeSwitch` runs before a scene changes.
    static void ApplyPending(const std::function<void()>& beforeSwitch);
    // Unloads every scene without hooks (a fresh launch); registrations stay.
    static void Reset();

    // Runs with the name of a scene once it has been torn down, before the next one runs.
    using LeftHook = std::function<void(const std::string& sceneName)>;
    static void SetSceneLeftHook(LeftHook hook);
    // Runs with the name of a scene about to run, after the last one was torn down and
    // before any of its components hears of it.
    using EnterHook = std::function<void(const std::string& sceneName)>;
    static void SetSceneEnterHook(EnterHook hook);

private:
    static void Switch(std::unique_ptr<Scene> next);
};

}  // namespace engine
