// The box an object draws in: its own drawing and its active children's, in world units
// wherever the objects are placed and scaled, of what can be seen; nothing for an object that
// draws nothing that can be seen.
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/render/Affine2.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Drawable.h"
#include "platform/render/DrawnBounds.h"
#include "support/FreshLaunch.h"

namespace {

// The unit square from (0, 0) to (1, 1) in its object's space, in `color`.
class UnitSquare : public render::Drawable {
public:
    render::Color color;
    void Draw(render::DrawContext& context) override {
        render::Mesh mesh;
        const auto a = mesh.Add({0, 0}, color), b = mesh.Add({1, 0}, color),
                   c = mesh.Add({1, 1}, color), d = mesh.Add({0, 1}, color);
        mesh.Triangle(a, b, c);
        mesh.Triangle(a, c, d);
        context.DrawMesh(mesh, render::Affine2::World(transform()), {});
    }
};

using DrawnBoundsTest = testsupport::FreshLaunch;

TEST_F(DrawnBoundsTest, CoversTheActiveDrawingsOfAnObjectAndItsChildren) {
    auto& root = engine::GameObject::Create("figure");
    root.transform.localPosition = {2, 3, 0};
    root.transform.localScale = {2, 2, 1};
    EXPECT_FALSE(render::DrawnBounds(root)) << "nothing drawn yet";

    root.AddComponent<UnitSquare>();  // (2, 3) to (4, 5)
    auto& head = engine::GameObject::Create("head");
    head.SetParent(&root, false);
    head.transform.localPosition = {0.25f, 1, 0};  // (2.5, 5) to (4.5, 7)
    head.AddComponent<UnitSquare>();
    auto& hidden = engine::GameObject::Create("hat");
    hidden.SetParent(&head, false);
    hidden.transform.localPosition = {0, 5, 0};
    hidden.AddComponent<UnitSquare>();
    hidden.SetActive(false);

    // Drawn but not seen: a switched-off part left of the figure, wholly transparent.
    auto& unseen = engine::GameObject::Create("cloud");
    unseen.SetParent(&root, false);
    unseen.transform.localPosition = {-3, 0, 0};
    unseen.AddComponent<UnitSquare>().color = {255, 255, 255, 0};

    const std::optional<render::WorldBox> box = render::DrawnBounds(root);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->min.x, 2);
    EXPECT_FLOAT_EQ(box->min.y, 3);
    EXPECT_FLOAT_EQ(box->max.x, 4.5f);
    EXPECT_FLOAT_EQ(box->max.y, 7);
    EXPECT_FALSE(render::DrawnBounds(unseen)) << "seen nowhere";
}

}  // namespace
