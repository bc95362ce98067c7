// Weak handles test false once their object is gone, also after its slot is reused.
#include "platform/engine/GameObject.h"
#include "support/FreshLaunch.h"

namespace {

class Marker : public engine::Component {};

class Handles : public testsupport::FreshLaunch {};

// Destroying the object must also empty the handle to its component, although only the object is
// passed to Destroy.
TEST_F(Handles, TestFalseAfterDestroyOnlyAtTheEndOfTheFrame) {
    auto& object = engine::GameObject::Create("car");
    engine::Ref<engine::GameObject> objectRef = &object;
    engine::Ref<Marker> componentRef = &object.AddComponent<Marker>();
    engine::GameObject::Destroy(&object);
    EXPECT_TRUE(objectRef);  // destruction waits for the end of the frame
    StepFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST_F(Handles, StayFalseWhenTheSlotIsReused) {
    auto& first = engine::GameObject::Create("first");
    engine::Ref<engine::GameObject> stale = &first;
    // The slot number is copied while the object is alive, because it is compared after the object
    // is gone.
    const auto slot = stale.handle().slot;
    engine::GameObject::Destroy(&first);
    StepFrames(1);
    auto& second = engine::GameObject::Create("second");
    // If the second object landed in another slot, the next check would pass without testing
    // reuse, so the test stops here instead.
    ASSERT_EQ(second.handle().slot, slot) << "the test needs the freed slot to be reused";
    // Old and new handle now have the same slot number, so the slot alone cannot decide whether a
    // handle is alive.
    EXPECT_FALSE(stale);
    EXPECT_EQ(engine::Ref<engine::GameObject>(&second)->name(), "second");
}

TEST_F(Handles, DestroyingAComponentLeavesItsObject) {
    auto& object = engine::GameObject::Create("bus");
    engine::Ref<Marker> marker = &object.AddComponent<Marker>();
    // Given a component, Destroy removes just that component; the object keeps its name and merely
    // stops finding it.
    engine::GameObject::Destroy(marker.get());
    StepFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.name(), "bus");
}

TEST_F(Handles, ChildrenGoWithTheirParentAndAFreshLaunchEndsAll) {
    auto& parent = engine::GameObject::Create("parent");
    engine::Ref<engine::GameObject> child = &engine::GameObject::Create("child", &parent);
    engine::GameObject::Destroy(&parent);
    StepFrames(1);
    EXPECT_FALSE(child);

    engine::Ref<engine::GameObject> survivor = &engine::GameObject::Create("survivor");
    // No frame is stepped here: the reset by itself has to end the object.
    engine::World::Reset();
    EXPECT_FALSE(survivor);
}

}  // namespace
