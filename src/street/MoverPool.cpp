/*
 * Builds the inactive instances that a pool keeps under its own object, and looks up the tasks of
 * the selected level. A missing template or collider is logged, and the caller still gets an
 * object.
 */
#include "street/MoverPool.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/render/BoxCollider2D.h"

namespace street {

PoolObject MakePoolObject(engine::GameObject& pool, const AssetRef<engine::ObjectTemplate>& source,
                          const std::string& name, std::string_view tag, std::string_view what) {
    engine::GameObject* instance = nullptr;
    if (source) {
        instance = &engine::GameObject::Instantiate(*source, kPoolPlace, 0);
    } else {
        // An empty object takes the template's place, so the returned instance is not null; with
        // no collider to read, its size stays at the default.
        engine::Log::Error(fmt::format("{} - {} has no template", tag, what));
        instance = &engine::GameObject::Create(name);
        instance->transform.SetPosition(kPoolPlace);
    }
    PoolObject made{instance, {}};
    if (const auto* box = instance->GetComponent<render::BoxCollider2D>()) {
        made.size = box->size;
    } else {
        engine::Log::Error(fmt::format("{} - {} has no box collider", tag, instance->name()));
    }
    instance->SetParent(&pool);
    instance->SetActive(false);
    return made;
}

std::vector<AssetRef<TaskData>> TasksOfTheLevelPlayed() {
    if (GameManager::GameType() != GameType::Levels) return {};
    const auto chapter = GameManager::Chapter();
    const int level = GameManager::SelectedLevel();
    // The index must lie inside the chapter: with ten levels, 9 is the last that passes and 10
    // gives an empty list.
    if (!chapter || level < 0 || static_cast<std::size_t>(level) >= chapter->levels.size() ||
        !chapter->levels[static_cast<std::size_t>(level)])
        return {};
    return chapter->levels[static_cast<std::size_t>(level)]->tasks;
}

}  // namespace street
