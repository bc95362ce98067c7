// Scene objects: finding children and components, the transform.
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "support/FreshLaunch.h"

namespace {

class Part : public engine::Component {};

class SceneObjects : public testsupport::FreshLaunch {};

TEST_F(SceneObjects, FindsChildrenByNamePathAndPosition) {
    auto& panel = engine::GameObject::Create("Panel");
    auto& buttons = engine::GameObject::Create("Buttons", &panel);
    auto& play = engine::GameObject::Create("Play", &buttons);
    EXPECT_EQ(panel.Find("Buttons"), &buttons);
    EXPECT_EQ(panel.Find("Buttons/Play"), &play);
    EXPECT_EQ(panel.Find("Play"), nullptr);  // only direct children by plain name
    EXPECT_EQ(panel.Find("Buttons/Missing"), nullptr);
    EXPECT_EQ(panel.GetChild(0), &buttons);
    // A position past the last child gives null, as an unknown name does.
    EXPECT_EQ(panel.GetChild(1), nullptr);
    // The search from the scene finds "Play" two levels down by its plain name, unlike Find on an
    // object.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().FindObject("Play"), &play);
}

TEST_F(SceneObjects, ComponentsAmongDescendantsSkipHiddenOnesUnlessAsked) {
    auto& root = engine::GameObject::Create("root");
    auto& hidden = engine::GameObject::Create("hidden", &root);
    auto& shown = engine::GameObject::Create("shown", &root);
    auto& inHidden = hidden.AddComponent<Part>();
    auto& inShown = shown.AddComponent<Part>();
    hidden.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Part>(), &inShown);
    // With hidden objects included, the first match in child order wins, and "hidden" was created
    // before "shown".
    EXPECT_EQ(root.GetComponentInChildren<Part>(true), &inHidden);
    EXPECT_EQ(root.GetComponentsInChildren<Part>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Part>(true).size(), 2u);
}

TEST_F(SceneObjects, WorldPlacementFollowsTheParent) {
    auto& parent = engine::GameObject::Create("parent");
    parent.transform.localPosition = {1, 2};
    parent.transform.localRotation = 90;
    parent.transform.localScale = {2, 2, 1};
    auto& child = engine::GameObject::Create("child", &parent);
    child.transform.localPosition = {1, 0};
    child.transform.localRotation = 10;
    // The parent's scale, rotation and position apply in that order: (1, 0) doubled is (2, 0),
    // turned by 90 degrees (0, 2), moved by (1, 2) it is (1, 4). The rotations simply add up to
    // 100.
    const auto p = child.transform.position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(child.transform.rotation(), 100, 1e-5);
    EXPECT_FLOAT_EQ(child.transform.lossyScale().x, 2);

    // Takes a world position and works back through the parent: (5, 5) less (1, 2) is (4, 3),
    // turned back (3, -4), halved (1.5, -2) as the local position.
    child.transform.SetPosition({5, 5});
    EXPECT_NEAR(child.transform.position().x, 5, 1e-5);
    EXPECT_NEAR(child.transform.position().y, 5, 1e-5);

    child.SetParent(nullptr);  // keeps its place in the world
    // Without a parent, local and world values are the same, so the local position must have been
    // rewritten to the world one.
    EXPECT_NEAR(child.transform.localPosition.x, 5, 1e-5);
    EXPECT_NEAR(child.transform.rotation(), 100, 1e-5);
}

TEST_F(SceneObjects, AnObjectCannotBecomeItsOwnDescendant) {
    auto& a = engine::GameObject::Create("a");
    auto& b = engine::GameObject::Create("b", &a);
    // Since b is already a child of a, this would close a loop. The call is refused with an error
    // line and both parents stay as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(engine::Log::Contains("own descendant", engine::LogLevel::Error));
}

TEST(RandomSource, IsRepeatableAndKeepsToItsRanges) {
    engine::Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(engine::Random::value());
    // The same seed must restart the same sequence, so the values are compared exactly, without a
    // tolerance.
    engine::Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::value(), first[i]);

    // The integer range leaves out its upper bound, so 0 and 2 are the extremes of Range(0, 3);
    // both must turn up. The float range may return its upper bound, hence the ASSERT_LE.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const int r = engine::Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        sawLow |= r == 0;
        sawHigh |= r == 2;
        const float f = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace
