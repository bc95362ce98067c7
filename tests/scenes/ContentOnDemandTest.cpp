// The game's start reads each picture, skeleton, animation controller and template when it
// is first asked for; tests and tools read everything at once. Both give the same assets
// from the shipped content.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SkeletonData.h"
#include "platform/render/Sprite.h"
#include "scenes/SceneContent.h"
#include "support/FreshStreetGame.h"

namespace {

// What one load of the content gave, kept as names and numbers. It holds no assets, so the result
// of the first load can still be compared after the registry has been cleared for the second.
struct Loaded {
    std::vector<std::string> sprites, skeletons, animators, templates;
    // Per picture: its box and how many triangles it draws.
    std::map<std::string, std::vector<float>> pictures;
    // Per template: how many objects and components an instance has.
    std::map<std::string, std::pair<int, int>> instances;
    std::vector<std::string> errors;
};

// Adds up an object and everything below it. An object with two components and one child with one
// component gives {2, 3}.
std::pair<int, int> Count(const engine::GameObject& object) {
    std::pair<int, int> count{1,
                              static_cast<int>(object.GetComponents<engine::Component>().size())};
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const auto child = Count(*object.GetChild(i));
        count.first += child.first;
        count.second += child.second;
    }
    return count;
}

// Clears the registry and the captured log first, so neither assets nor errors of an earlier load
// are counted in this one.
Loaded Load(bool onDemand) {
    engine::AssetRegistry::Clear();
    engine::Log::ClearCapture();
    Loaded loaded;
    EXPECT_TRUE(scenes::SceneContent::Load(GS_CONTENT_DIR, onDemand));
    using engine::AssetRegistry;
    loaded.sprites = AssetRegistry::Names<render::Sprite>();
    loaded.skeletons = AssetRegistry::Names<render::SkeletonData>();
    loaded.animators = AssetRegistry::Names<render::AnimatorController>();
    loaded.templates = AssetRegistry::Names<engine::ObjectTemplate>();
    for (const auto& name : loaded.sprites) {
        const auto sprite = AssetRegistry::Find<render::Sprite>(name);
        // A picture that cannot be found gets no entry, so if it is missing in just one of the
        // loads the two maps differ.
        if (!sprite) continue;
        // The mesh is measured by its number of indices, three to a triangle: two triangles count
        // as 6.
        loaded.pictures[name] = {sprite->size.x, sprite->size.y, sprite->pivot.x, sprite->pivot.y,
                                 static_cast<float>(sprite->MeshFor({64, 64}).indices.size())};
    }
    // Names alone do not read anything on demand; asking for each asset here does.
    for (const auto& name : loaded.skeletons)
        EXPECT_TRUE(AssetRegistry::Find<render::SkeletonData>(name)) << name;
    for (const auto& name : loaded.animators)
        EXPECT_TRUE(AssetRegistry::Find<render::AnimatorController>(name)) << name;
    for (const auto& name : loaded.templates) {
        engine::GameObject& root = engine::GameObject::Create(name);
        AssetRegistry::Find<engine::ObjectTemplate>(name)->Build(root);
        loaded.instances[name] = Count(root);
        // Removes the instance before the next template is built, so they do not pile up in the
        // world.
        engine::World::Reset();
    }
    // Collected last, so that errors logged while assets were read on demand are included.
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error) loaded.errors.push_back(line.text);
    return loaded;
}

class ContentOnDemand : public testsupport::FreshStreetGame {
protected:
    void TearDown() override {
        // Other tests of this run load the content themselves when it is missing.
        engine::AssetRegistry::Clear();
        FreshStreetGame::TearDown();
    }
};

TEST_F(ContentOnDemand, GivesTheSameAssetsAsReadingEverythingAtOnce) {
    const Loaded all = Load(false);
    const Loaded onDemand = Load(true);
    // Comparing with an empty list makes a failure print the error texts.
    EXPECT_EQ(all.errors, std::vector<std::string>{});
    EXPECT_EQ(onDemand.errors, std::vector<std::string>{});
    // Two empty loads would also be equal, so this makes sure that there is real content to
    // compare.
    EXPECT_GT(all.sprites.size(), 100u);
    // Lists are compared in order, so both loads must give the names in the same sequence.
    EXPECT_EQ(onDemand.sprites, all.sprites);
    EXPECT_EQ(onDemand.skeletons, all.skeletons);
    EXPECT_EQ(onDemand.animators, all.animators);
    EXPECT_EQ(onDemand.templates, all.templates);
    EXPECT_EQ(onDemand.pictures, all.pictures);
    EXPECT_EQ(onDemand.instances, all.instances);
}

}  // namespace
