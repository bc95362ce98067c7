// Drawing order: sorting layer first (in the project's list), then sorting order, then
// the order of the scene's objects; hidden and switched-off drawables are left out.
#include <ostream>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/WorldRenderer.h"
#include "support/FreshLaunch.h"

namespace {

// Draws nothing, because these tests only look at which drawables are collected and in what order.
class Mark : public render::Drawable {
public:
    void Draw(render::DrawContext&) override {}
};

struct Item {
    const char* name;
    const char* layer;
    int order;
};

struct SortCase {
    const char* name;
    std::vector<Item> items;            // in scene order
    std::vector<const char*> expected;  // drawing order
};
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// FreshLaunch already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class DrawingOrder : public testsupport::FreshLaunch,
                     public ::testing::WithParamInterface<SortCase> {};

TEST_P(DrawingOrder, FollowsLayerThenOrderThenScene) {
    for (const Item& item : GetParam().items) {
        // Creating the objects in list order fixes their order in the scene, which decides between
        // equal layers and orders.
        auto& mark = engine::GameObject::Create(item.name).AddComponent<Mark>();
        mark.sortingLayerName = item.layer;
        mark.sortingOrder = item.order;
    }
    std::vector<std::string> drawn;
    for (const auto& e : render::WorldRenderer::Collect(engine::SceneManager::GetActiveScene())) {
        drawn.push_back(e.drawable->gameObject().name());
    }
    // The expected names become strings so that their text is compared; comparing the char
    // pointers would compare addresses.
    EXPECT_EQ(drawn,
              std::vector<std::string>(GetParam().expected.begin(), GetParam().expected.end()));
}

// In "OrderWithinALayer", -3 puts "a" first, while "b" and "c" tie at 5 and keep their scene
// order, so the sort must not swap equal entries. In "LayerBeatsOrder" an order of 100 on Default
// still comes before -100 on Effects, because the order counts only within one layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingOrder,
    ::testing::Values(
        // The street: the back lane behind the front lane, the pavement in front of both,
        // whatever order the objects were made in.
        SortCase{"StreetLayers",
                 {{"pavement", "Other Level Background Items", 0},
                  {"front lane", "Second Layer Vehicles", 0},
                  {"back lane", "First Layer Vehicles", 0},
                  {"backdrop", "Default", 0}},
                 {"backdrop", "back lane", "front lane", "pavement"}},
        SortCase{"OrderWithinALayer",
                 {{"b", "Default", 5}, {"a", "Default", -3}, {"c", "Default", 5}},
                 {"a", "b", "c"}},
        SortCase{"LayerBeatsOrder",
                 {{"high order", "Default", 100}, {"low layer order", "Effects", -100}},
                 {"high order", "low layer order"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Sorting : public testsupport::FreshLaunch {};

// Covers two ways of being left out. The child is itself active but has an inactive parent, and
// "off" is an active object whose component alone is disabled. Only "shown" has neither.
TEST_F(Sorting, HiddenAndSwitchedOffDrawablesAreLeftOut) {
    auto& parent = engine::GameObject::Create("parent");
    engine::GameObject::Create("child", &parent).AddComponent<Mark>();
    auto& off = engine::GameObject::Create("off").AddComponent<Mark>();
    off.SetEnabled(false);
    engine::GameObject::Create("shown").AddComponent<Mark>();
    parent.SetActive(false);
    const auto entries = render::WorldRenderer::Collect(engine::SceneManager::GetActiveScene());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].drawable->gameObject().name(), "shown");
}

TEST_F(Sorting, AnUnknownLayerDrawsOnDefaultAndIsReportedOnce) {
    // A layer is reported once per run, so every pass of this test asks for a new name.
    static int pass = 0;
    const std::string missing = "Missing Layer " + std::to_string(++pass);
    EXPECT_EQ(render::SortingLayers::IndexOf(missing), 0);
    EXPECT_EQ(render::SortingLayers::IndexOf(missing), 0);
    EXPECT_EQ(engine::Log::Count("Unknown sorting layer \"" + missing + "\""), 1u);
    EXPECT_LT(render::SortingLayers::IndexOf("First Layer Vehicles"),
              render::SortingLayers::IndexOf("Second Layer Vehicles"));
    EXPECT_LT(render::SortingLayers::IndexOf("Second Layer Vehicles"),
              render::SortingLayers::IndexOf("Other Level Background Items"));
}

}  // namespace
