// Assets made on demand: a lazy reference makes its asset at first use and once, and a
// stand-in registered for a name still to be made leaves it unmade until then.
#include "platform/engine/LazyAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/AssetRegistry.h"

namespace {

struct Picture {
    std::string name;
};

class LazyAssets : public ::testing::Test {
protected:
    void SetUp() override { engine::AssetRegistry::Clear(); }
    void TearDown() override { engine::AssetRegistry::Clear(); }

    // A maker that counts how often it runs and fails when `works` is false.
    void Maker(const std::string& name, bool works) {
        engine::AssetRegistry::RegisterMaker<Picture>(
            name, [this, name, works]() -> std::shared_ptr<const Picture> {
                ++made;
                return works ? std::make_shared<const Picture>(Picture{name}) : nullptr;
            });
    }

    int made = 0;
};

TEST_F(LazyAssets, AReferenceMakesItsAssetAtFirstUseOnceForAllItsCopies) {
    Maker("car", true);
    const engine::LazyAsset<Picture> ref("car");
    const auto copy = ref;
    EXPECT_EQ(made, 0) << "naming an asset does not make it";
    EXPECT_TRUE(engine::AssetRegistry::Knows<Picture>("car"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "car");
    EXPECT_EQ(ref.get(), engine::AssetRegistry::Find<Picture>("car"));
    const std::shared_ptr<const Picture> asPointer = ref;
    EXPECT_EQ(asPointer, copy.get());
    EXPECT_EQ(made, 1);
}

TEST_F(LazyAssets, EmptyAndBrokenReferencesAreNull) {
    Maker("broken", false);
    const engine::LazyAsset<Picture> empty(nullptr);
    const engine::LazyAsset<Picture> broken("broken");
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, nullptr);
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.get(), nullptr);
    EXPECT_FALSE(engine::AssetRegistry::Knows<Picture>("broken")) << "a failed maker is gone";
    EXPECT_FALSE(engine::AssetRegistry::Knows<Picture>("nowhere"));
}

// A stand-in is for names without an asset: it does not replace a real asset or make one
// early, and it is what a failing maker gives.
TEST_F(LazyAssets, AFallbackStandsInOnlyWhereNoAssetCanBeMade) {
    const auto standIn = std::make_shared<const Picture>(Picture{"stand-in"});
    Maker("good", true);
    Maker("broken", false);
    engine::AssetRegistry::Register<Picture>("ready",
                                             std::make_shared<const Picture>(Picture{"ready"}));

    EXPECT_TRUE(engine::AssetRegistry::RegisterFallback<Picture>("unknown", standIn));
    EXPECT_FALSE(engine::AssetRegistry::RegisterFallback<Picture>("good", standIn));
    EXPECT_FALSE(engine::AssetRegistry::RegisterFallback<Picture>("broken", standIn));
    EXPECT_FALSE(engine::AssetRegistry::RegisterFallback<Picture>("ready", standIn));
    EXPECT_EQ(made, 0);

    EXPECT_EQ(engine::AssetRegistry::Find<Picture>("unknown"), standIn);
    EXPECT_EQ(engine::AssetRegistry::Find<Picture>("good")->name, "good");
    EXPECT_EQ(engine::AssetRegistry::Find<Picture>("broken"), standIn);
    EXPECT_EQ(engine::AssetRegistry::Find<Picture>("ready")->name, "ready");
    EXPECT_EQ(made, 2);
}

}  // namespace
