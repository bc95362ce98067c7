// Shapes to triangles: polygons of any winding are covered exactly, curves get finer with
// size, and every edge gets a transparent fringe.
#include <gtest/gtest.h>
#include <ostream>

#include <cmath>

#include "platform/render/ShapeTessellator.h"
#include "platform/render/Sprite.h"

namespace {

using engine::Vec2;
using render::Mesh;
using render::Shape;
using render::ShapeKind;
using render::ShapeTessellator;

// Half the cross product of two sides. The absolute value makes the result the same for either
// winding.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// The shoelace sum: the modulo joins the last point to the first, and the sign, which depends on
// the winding, is dropped at the end. For the unit square the terms are 0, 1, 1 and 0, so the area
// is 1.
float PolygonArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::fabs(area) * 0.5f;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
};
void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Triangulation, CoversThePolygonExactlyWithoutOverlap) {
    const auto& pts = GetParam().points;
    const auto indices = ShapeTessellator::Triangulate(pts);
    // A simple polygon of n corners splits into n - 2 triangles: the star's 10 points give 8
    // triangles, so 24 indices.
    ASSERT_EQ(indices.size(), (pts.size() - 2) * 3);
    float covered = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        covered += TriangleArea(pts[indices[i]], pts[indices[i + 1]], pts[indices[i + 2]]);
    }
    // Triangles inside a simple polygon that do not overlap add up to its area exactly.
    EXPECT_NEAR(covered, PolygonArea(pts), 1e-4f);
}

// The second square is the first one walked the other way round. The L and the star have inward
// corners, where a plain fan of triangles from one corner can reach outside the outline.
INSTANTIATE_TEST_SUITE_P(
    Polygons, Triangulation,
    ::testing::Values(PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                      PolygonCase{"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                      PolygonCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                      PolygonCase{"Star",
                                  {{0, 0.55f},
                                   {0.13f, 0.18f},
                                   {0.52f, 0.17f},
                                   {0.21f, -0.07f},
                                   {0.33f, -0.45f},
                                   {0, -0.22f},
                                   {-0.33f, -0.45f},
                                   {-0.21f, -0.07f},
                                   {-0.52f, 0.17f},
                                   {-0.13f, 0.18f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Curves, GetMoreSegmentsTheLargerTheyAppear) {
    // A tiny circle still gets 8 segments, and a large one stays at or below 256.
    EXPECT_EQ(ShapeTessellator::CircleSegments(0.1f), 8);
    const int small = ShapeTessellator::CircleSegments(10);
    const int large = ShapeTessellator::CircleSegments(400);
    EXPECT_GT(large, small);
    EXPECT_LE(large, 256);
    Shape circle;
    circle.kind = ShapeKind::Circle;
    circle.radius = 1;
    // A radius of 1 unit at 10 pixels per unit appears 10 pixels large, so the outline must have
    // as many points as CircleSegments(10) gives.
    EXPECT_EQ(ShapeTessellator::Contour(circle, 10).size(), static_cast<std::size_t>(small));
}

TEST(Fills, HaveAFringeThatFadesOutsideTheShape) {
    Shape rect;
    rect.kind = ShapeKind::Rect;
    rect.size = {2, 2};
    rect.color = {200, 100, 50, 255};
    Mesh mesh;
    ShapeTessellator::Tessellate(rect, {}, 10, mesh);  // a fringe of 0.1 units
    float furthest = 0;
    for (const auto& v : mesh.vertices) {
        const float reach = std::max(std::fabs(v.position.x), std::fabs(v.position.y));
        furthest = std::max(furthest, reach);
        // The square reaches 1 unit from its middle and the fringe 1.1, so 1.01 separates the two
        // sets of vertices with room for rounding.
        if (reach > 1.01f) {
            EXPECT_EQ(v.color.a, 0) << "outside the edge only transparent fringe";
        } else {
            EXPECT_EQ(v.color, rect.color);
        }
    }
    EXPECT_NEAR(furthest, 1.1f, 0.02f);
}

TEST(Gradients, RunFromTheTopColourToTheBottomColour) {
    Shape rect;
    rect.kind = ShapeKind::Rect;
    rect.size = {2, 2};
    rect.color = {255, 0, 0, 255};
    rect.gradientBottom = render::Color{0, 0, 255, 255};
    Mesh mesh;
    ShapeTessellator::Tessellate(rect, {}, 0, mesh);  // no fringe
    for (const auto& v : mesh.vertices) {
        // The exact comparison holds only while every vertex lies on the top or bottom edge. A
        // vertex between them would need a blended colour.
        EXPECT_EQ(v.color, v.position.y > 0 ? rect.color : *rect.gradientBottom);
    }
}

TEST(Sprites, KeepOneMeshPerScaleStep) {
    render::Sprite sprite("dot");
    Shape circle;
    circle.kind = ShapeKind::Circle;
    circle.radius = 0.5f;
    sprite.shape.children.push_back(circle);
    // Scales 100 and 110 both lie between 64 and 128, while 1000 lies between 512 and 1024. The
    // addresses are compared to show that a mesh is reused, and the first reference is read again
    // after the third call, so making a new mesh must leave earlier ones in place.
    const Mesh& a = sprite.MeshFor({100, 100});
    const Mesh& b = sprite.MeshFor({110, 110});  // the same power of two
    const Mesh& c = sprite.MeshFor({1000, 1000});
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    EXPECT_GT(c.vertices.size(), a.vertices.size());
}

}  // namespace
