/*
 * Checks how one pooled mover is made from a template, and what happens when the template or its
 * box collider is absent. Each case builds a source from its two flags, hands it to MakePoolObject
 * with a parent object, and then looks at the returned object, the size and the log. Whatever the
 * fault, an object has to come back, hidden under the parent at the pool's place.
 */
#include "street/MoverPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/engine/Log.h"
#include "platform/render/BoxCollider2D.h"
#include "support/FreshStreetGame.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

class MoverPoolTest : public testsupport::FreshStreetGame {};

struct PoolCase {
    const char* name;
    bool hasTemplate;
    bool hasCollider;
    const char* objectName;    // what the pooled object is called
    engine::Vec2 size;         // what the pool learns of its size
    // Null means that no error naming the controller may appear at all.
    const char* missingError;  // the error line a content fault leaves, or null
};
void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolObjects : public MoverPoolTest, public ::testing::WithParamInterface<PoolCase> {};

// A content fault leaves a mover in the pool (and a line in the log), never a hole in it.
TEST_P(PoolObjects, EveryMoverWaitsHiddenUnderThePoolWithItsColliderSize) {
    const PoolCase& c = GetParam();
    // Copied into a bool so that the template's builder holds a plain value rather than a
    // reference to the case.
    const bool collider = c.hasCollider;
    const auto source =
        c.hasTemplate ? std::make_shared<const engine::ObjectTemplate>(
                            "Taxi",
                            [collider](GameObject& root) {
                                if (collider)
                                    root.AddComponent<render::BoxCollider2D>().size = {3.5f, 1.25f};
                            })
                      : nullptr;
    GameObject& pool = GameObject::Create("Vehicles");
    // TaxiByName is the fallback name, used when there is no template to take Taxi from.
    // VehicleController and road mover 4 make up the log line.
    const street::PoolObject made =
        street::MakePoolObject(pool, source, "TaxiByName", "VehicleController", "road mover 4");
    ASSERT_NE(made.object, nullptr);
    EXPECT_EQ(made.object->name(), c.objectName);
    EXPECT_EQ(made.object->parent(), &pool);
    EXPECT_FALSE(made.object->activeSelf());
    EXPECT_EQ(made.object->transform.position(), street::kPoolPlace);
    // Without a collider, and so also without a template, the size is 0 by 0.
    EXPECT_EQ(made.size, c.size);
    if (c.missingError) {
        EXPECT_TRUE(engine::Log::Contains(c.missingError, LogLevel::Error));
    } else {
        EXPECT_FALSE(engine::Log::Contains("VehicleController", LogLevel::Error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Content, PoolObjects,
    ::testing::Values(PoolCase{"Whole", true, true, "Taxi", {3.5f, 1.25f}, nullptr},
                      PoolCase{"NoCollider",
                               true,
                               false,
                               "Taxi",
                               {0, 0},
                               "VehicleController - Taxi has no box collider"},
                      PoolCase{"NoTemplate",
                               false,
                               false,
                               "TaxiByName",
                               {0, 0},
                               "VehicleController - road mover 4 has no template"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
