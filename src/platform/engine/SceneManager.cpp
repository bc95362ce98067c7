/*
 * Keeps a registry of scene builders and the one active scene, and replaces that scene on request.
 * LoadScene and LoadSceneAsync only note a request; ApplyPending later builds the scene and hands
 * it to Switch, while Open does both at once. A scene is built in full before the old one is torn
 * down, so a failed build leaves the current scene as it was. All of this shares a single State
 * object.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
struct Registration {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct AsyncLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    // Null until ApplyPending has built the scene; then it waits here, not running, until
    // activation is allowed.
    std::unique_ptr<Scene> staged;
};

struct State {
    std::vector<Registration> registry;
    std::unique_ptr<Scene> active;
    // Non-owning; set only while a builder runs, so that BuildTarget() sends new root objects to
    // the scene being built.
    Scene* building = nullptr;
    std::optional<std::string> pendingDirect;
    std::optional<AsyncLoad> pendingAsync;
    SceneManager::LeftHook leftHook;
    SceneManager::EnterHook enterHook;
};

State& state() {
    // Never freed: objects destroyed during exit still reach it.
    static State& s = *new State;
    return s;
}

// The pointer leads into the registry vector, so it holds only until the next Register or
// ClearRegistry.
const Registration* FindRegistration(const std::string& name) {
    for (const auto& r : state().registry) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

bool CheckRegistered(const std::string& name) {
    if (FindRegistration(name)) return true;
    Log::Error("Scene \"" + name + "\" is not registered; staying on \"" +
               SceneManager::GetActiveScene().name() + "\"");
    return false;
}

// Creates the scene's objects; they get no hooks until the scene runs. A builder that throws
// gives no scene: half of one must never run.
std::unique_ptr<Scene> Build(const Registration& registration) {
    State& s = state();
    auto scene = std::make_unique<Scene>(registration.name, registration.buildIndex);
    // Remembered and put back on both ways out, so a build started inside another builder returns
    // the target to the outer scene.
    Scene* outer = s.building;
    s.building = scene.get();
    try {
        if (registration.builder) registration.builder(*scene);
    } catch (const std::exception& e) {
        s.building = outer;
        Log::Error("Building scene \"" + registration.name + "\" failed: " + e.what() +
                   "; staying on \"" + SceneManager::GetActiveScene().name() + "\"");
        return nullptr;
    }
    s.building = outer;
    return scene;
}

}  // namespace

// `next` must not be null. The order matters: the old scene is torn down and destroyed before the
// left hook hears its name, and the enter hook runs when the new scene is already active but not
// yet running.
void SceneManager::Switch(std::unique_ptr<Scene> next) {
    State& s = state();
    std::unique_ptr<Scene> old = std::move(s.active);
    std::string leftName;
    if (old) {
        // Copied, because the hook needs the name after the scene is gone.
        leftName = old->name();
        old->TearDown();
    }
    old.reset();
    if (s.leftHook && !leftName.empty()) s.leftHook(leftName);
    s.active = std::move(next);
    if (s.enterHook) s.enterHook(s.active->name());
    s.active->SetRunning(true);
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& registry = state().registry;
    // Registering a name again replaces its earlier entry, so names stay unique.
    std::erase_if(registry, [&](const Registration& r) { return r.name == name; });
    registry.push_back({std::move(name), buildIndex, std::move(builder)});
    // A stable sort keeps scenes with equal build positions in the order they were registered;
    // LoadScene(int) takes the first of them.
    std::stable_sort(registry.begin(), registry.end(),
                     [](const auto& a, const auto& b) { return a.buildIndex < b.buildIndex; });
}

bool SceneManager::IsRegistered(const std::string& name) {
    return FindRegistration(name) != nullptr;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& r : state().registry) names.push_back(r.name);
    return names;
}

void SceneManager::ClearRegistry() {
    state().registry.clear();
}

Scene& SceneManager::GetActiveScene() {
    State& s = state();
    // Callers get a scene even before any load: an empty running one with build position -1, which
    // is not in the registry.
    if (!s.active) {
        s.active = std::make_unique<Scene>("Untitled", -1);
        s.active->SetRunning(true);
    }
    return *s.active;
}

Scene& SceneManager::BuildTarget() {
    State& s = state();
    return s.building ? *s.building : GetActiveScene();
}

void SceneManager::LoadScene(const std::string& name) {
    // A later request overwrites an earlier one, so of several in one frame only the last is
    // loaded.
    if (CheckRegistered(name)) state().pendingDirect = name;
}

void SceneManager::LoadScene(int buildIndex) {
    for (const auto& r : state().registry) {
        if (r.buildIndex == buildIndex) return LoadScene(r.name);
    }
    Log::Error("No scene has build position " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!CheckRegistered(name)) {
        operation->failed_ = true;
        return operation;
    }
    State& s = state();
    if (s.pendingAsync) s.pendingAsync->operation->failed_ = true;  // replaced by this one
    s.pendingAsync = AsyncLoad{operation, name, nullptr};
    return operation;
}

void SceneManager::ReloadActiveScene() {
    LoadScene(GetActiveScene().name());
}

bool SceneManager::Open(const std::string& name) {
    if (!CheckRegistered(name)) return false;
    State& s = state();
    // Drops a waiting direct load, which would otherwise replace the opened scene at the next
    // ApplyPending. An asynchronous load stays pending.
    s.pendingDirect.reset();
    std::unique_ptr<Scene> scene = Build(*FindRegistration(name));
    if (!scene) return false;
    Switch(std::move(scene));
    return true;
}

void SceneManager::ApplyPending(const std::function<void()>& beforeSwitch) {
    State& s = state();
    if (s.pendingDirect) {
        // The request is taken out before the build, so a LoadScene called by the builder or a
        // hook is kept for the next ApplyPending.
        const std::string name = *std::exchange(s.pendingDirect, std::nullopt);
        if (std::unique_ptr<Scene> scene = Build(*FindRegistration(name))) {
            if (beforeSwitch) beforeSwitch();
            Switch(std::move(scene));
        }
    }
    if (!s.pendingAsync) return;
    AsyncLoad& load = *s.pendingAsync;
    // Built once, on the first pass; later passes find the staged scene and only check whether it
    // may be activated.
    if (!load.staged) {
        load.staged = Build(*FindRegistration(load.name));
        if (!load.staged) {
            load.operation->failed_ = true;
            s.pendingAsync.reset();
            return;
        }
        // Progress rests at 0.9 while the scene is built but not active; it becomes 1 after the
        // switch.
        load.operation->progress_ = 0.9f;
    }
    if (!load.operation->allowSceneActivation) return;
    // Scene and operation are moved to locals before the reset, which ends the life of `load`.
    // With the slot empty, a hook that asks for another asynchronous load during the switch does
    // not have its request wiped.
    std::unique_ptr<Scene> staged = std::move(load.staged);
    std::shared_ptr<AsyncOperation> operation = load.operation;
    s.pendingAsync.reset();
    if (beforeSwitch) beforeSwitch();
    Switch(std::move(staged));
    operation->progress_ = 1;
    operation->done_ = true;
}

void SceneManager::SetSceneLeftHook(LeftHook hook) {
    state().leftHook = std::move(hook);
}

void SceneManager::SetSceneEnterHook(EnterHook hook) {
    state().enterHook = std::move(hook);
}

// Both hooks stay installed, and neither is called here.
void SceneManager::Reset() {
    State& s = state();
    s.pendingAsync.reset();
    s.pendingDirect.reset();
    s.building = nullptr;
    s.active.reset();
}

}  // namespace engine
