/*
 * Turns a tree of shapes into triangles appended to a mesh. Tessellate walks down the groups,
 * multiplying their placements, and sends lines to Stroke and closed shapes through Contour to
 * Fill. Contours and gradient colours are worked out in the shape's own space; the points are then
 * placed, and outlines and fringes are added in output space, where one pixel has the same size in
 * every direction. Strokes, outlines and fringes all end up as strips built by Band from the
 * offsets of MiterOffsets.
 */
#include "platform/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The furthest a segment may stray from the true curve; CircleSegments derives its count from it.
constexpr float kTolerancePixels = 0.25f;
constexpr float kMiterLimit = 4.0f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 Normalised(Vec2 v) {
    const float len = v.Length();
    // Coincident points give a zero direction instead of a division by almost nothing.
    return len > 1e-12f ? v * (1.0f / len) : Vec2{0, 0};
}

// Left-hand normal of a direction: outward for a counter-clockwise contour is its right.
Vec2 RightNormal(Vec2 dir) {
    // The sign matters: Fill makes its contours counter-clockwise, so a positive offset along this
    // normal leads out of the shape.
    return {dir.y, -dir.x};
}

// Positive for a counter-clockwise ring with y upwards; Fill and Triangulate use the sign to
// settle the winding.
float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) area += Cross(pts[i], pts[(i + 1) % n]);
    return area * 0.5f;
}

// Adds both end points, so `segments` steps give segments + 1 points; `segments` must be above
// zero.
void Arc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)});
    }
}

// The colour of a closed shape at a point: flat, or a top-to-bottom gradient over its box.
struct Paint {
    Color top;
    std::optional<Color> bottom;
    float yTop = 0, yBottom = 0;

    Paint(const Shape& shape, const std::vector<Vec2>& contour)
        : top(shape.color), bottom(shape.gradientBottom) {
        // The gradient spans the contour before placement, so it turns and stretches with the
        // shape.
        if (!bottom || contour.empty()) return;
        auto [lo, hi] = std::minmax_element(contour.begin(), contour.end(),
                                            [](Vec2 a, Vec2 b) { return a.y < b.y; });
        yTop = hi->y;
        yBottom = lo->y;
    }
    Color At(Vec2 p) const {
        // Without height there is nothing to divide by, so the top colour is used. Otherwise the
        // fraction runs from 0 at the top to 1 at the bottom.
        if (!bottom || yTop <= yBottom) return top;
        return Color::Lerp(top, *bottom, (yTop - p.y) / (yTop - yBottom));
    }
};

// Offset directions of a strip through `pts`: the miter at every point, its length limited.
std::vector<Vec2> MiterOffsets(const std::vector<Vec2>& pts, bool closed) {
    const std::size_t n = pts.size();
    std::vector<Vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an open strip have one neighbour, so both directions come from that single
        // segment and the strip is cut off square there.
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vec2 prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
        const Vec2 dIn = hasPrev ? Normalised(here - prev) : Normalised(next - here);
        const Vec2 dOut = hasNext ? Normalised(next - here) : dIn;
        const Vec2 nIn = RightNormal(dIn), nOut = RightNormal(dOut);
        Vec2 miter = Normalised(nIn + nOut);
        // When the path turns straight back the two normals cancel out, and the outgoing one
        // stands in.
        if (miter.x == 0 && miter.y == 0) miter = nOut;
        const float cosHalf = Dot(miter, nOut);
        // Lengthening by 1 / cosHalf keeps both edges at the full offset: a right-angled corner
        // has cosHalf 0.707 and length 1.414. Sharper corners stop at 4, or their tips would shoot
        // far out.
        const float length = cosHalf > 1.0f / kMiterLimit ? 1.0f / cosHalf : kMiterLimit;
        offsets[i] = miter * length;
    }
    return offsets;
}

// A band along `pts` from offset `inner` to offset `outer` (multiples of the miter), each
// side with its own colour; open or closed. Points are already in output space.
void Band(Mesh& out, const std::vector<Vec2>& pts, const std::vector<Vec2>& miters, bool closed,
          float inner, float outer, const std::vector<Color>& innerColor,
          const std::vector<Color>& outerColor) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    // The mesh may already hold other shapes, so indices start from its current vertex count.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Vertices go in pairs, inner at base + 2i and outer right after it; the index arithmetic
        // below depends on this order.
        out.Add(pts[i] + miters[i] * inner, innerColor[i]);
        out.Add(pts[i] + miters[i] * outer, outerColor[i]);
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        // The wrap joins the last pair to the first in a closed band; an open one stops a segment
        // earlier and never wraps.
        const auto j = static_cast<std::uint32_t>((i + 1) % n);
        const auto a = base + static_cast<std::uint32_t>(2 * i), b = a + 1;
        const auto c = base + 2 * j, d = c + 1;
        out.Triangle(a, b, d);
        out.Triangle(a, d, c);
    }
}

std::vector<Color> Faded(std::vector<Color> colors) {
    // Only the alpha changes, so a fringe fades out without shifting in hue.
    for (auto& c : colors) c.a = 0;
    return colors;
}

std::vector<Vec2> Placed(const std::vector<Vec2>& pts, const Affine2& place) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts) out.push_back(place.Apply(p));
    return out;
}

// A stroke of `width` (output units) through `pts` (output space), with a fringe of
// `fringe` on both sides.
void Stroke(Mesh& out, const std::vector<Vec2>& pts, bool closed, float width, Color color,
            float fringe) {
    if (pts.size() < 2 || width <= 0) return;
    const auto miters = MiterOffsets(pts, closed);
    const std::vector<Color> solid(pts.size(), color);
    const std::vector<Color> clear = Faded(solid);
    const float half = width * 0.5f;
    // The three bands share the same miters, so their edges meet exactly. With width 4 and fringe
    // 1 the solid part runs from -2 to 2 and the fringes from 2 to 3 and from -2 to -3.
    Band(out, pts, miters, closed, -half, half, solid, solid);
    if (fringe <= 0) return;
    Band(out, pts, miters, closed, half, half + fringe, solid, clear);
    Band(out, pts, miters, closed, -half, -half - fringe, solid, clear);
}

void Fill(Mesh& out, const Shape& shape, const std::vector<Vec2>& local, const Affine2& place,
          float fringe) {
    if (local.size() < 3) return;
    // Colours are picked from the unplaced points, one for each contour point and in the same
    // order.
    const Paint paint(shape, local);
    std::vector<Color> colors;
    colors.reserve(local.size());
    for (Vec2 p : local) colors.push_back(paint.At(p));
    std::vector<Vec2> contour = Placed(local, place);
    // A mirroring placement or a clockwise polygon arrives reversed. Colours must be turned round
    // together with the points to stay matched, and the fringe below would grow inwards without
    // this.
    if (SignedArea(contour) < 0) {
        std::reverse(contour.begin(), contour.end());
        std::reverse(colors.begin(), colors.end());
    }

    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t i = 0; i < contour.size(); ++i) out.Add(contour[i], colors[i]);
    // A polygon may be concave and needs ear clipping; the other contours are convex, so a fan
    // from their first point covers them.
    if (shape.kind == ShapeKind::Polygon) {
        for (std::uint32_t index : ShapeTessellator::Triangulate(contour))
            out.indices.push_back(base + index);
    } else {
        for (std::uint32_t i = 1; i + 1 < contour.size(); ++i)
            out.Triangle(base, base + i, base + i + 1);
    }
    const float outline = shape.outlineWidth * place.MeanScale();
    // An outline straddles the edge and brings its own fringe, so the fill gets one only when
    // there is no outline. That fringe starts on the edge and grows outwards in each point's own
    // colour.
    if (outline > 0) {
        Stroke(out, contour, true, outline, shape.outlineColor, fringe);
    } else if (fringe > 0) {
        Band(out, contour, MiterOffsets(contour, true), true, 0, fringe, colors, Faded(colors));
    }
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner merely
    // touching a candidate ear blocks it.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

int ShapeTessellator::CircleSegments(float radiusPixels) {
    // Tiny radii would push the acos argument below its range; the negated test also catches NaN.
    if (!(radiusPixels > kTolerancePixels)) return 8;
    // A chord spanning `step` strays from the arc by radius * (1 - cos(step / 2)), solved here for
    // the tolerance. A radius of 100 pixels gives a step of about 0.141 and so 45 segments.
    const float step = 2.0f * std::acos(1.0f - kTolerancePixels / radiusPixels);
    return std::clamp(static_cast<int>(std::ceil(2.0f * kPi / step)), 8, 256);
}

std::vector<Vec2> ShapeTessellator::Contour(const Shape& shape, float pixelsOnScreen) {
    std::vector<Vec2> pts;
    const Vec2 c = shape.center;
    switch (shape.kind) {
        case ShapeKind::Rect: {
            const Vec2 h = shape.size * 0.5f;
            pts = {{c.x - h.x, c.y - h.y},
                   {c.x + h.x, c.y - h.y},
                   {c.x + h.x, c.y + h.y},
                   {c.x - h.x, c.y + h.y}};
            break;
        }
        case ShapeKind::RoundedRect: {
            const Vec2 h = shape.size * 0.5f;
            // Limited to half the shorter side, where neighbouring arcs just meet.
            const float r = std::clamp(shape.radius, 0.0f, std::min(h.x, h.y));
            const int seg = std::max(2, CircleSegments(r * pixelsOnScreen) / 4);
            const Vec2 in{h.x - r, h.y - r};
            // The corners follow counter-clockwise from the bottom right, and the gaps between
            // arcs become the straight sides. A 20-pixel radius gives 5 segments, so 6 points, per
            // corner.
            Arc(pts, {c.x + in.x, c.y - in.y}, {r, r}, -kPi / 2, 0, seg);
            Arc(pts, {c.x + in.x, c.y + in.y}, {r, r}, 0, kPi / 2, seg);
            Arc(pts, {c.x - in.x, c.y + in.y}, {r, r}, kPi / 2, kPi, seg);
            Arc(pts, {c.x - in.x, c.y - in.y}, {r, r}, kPi, 1.5f * kPi, seg);
            break;
        }
        case ShapeKind::Circle:
        case ShapeKind::Ellipse: {
            const Vec2 radii =
                shape.kind == ShapeKind::Circle ? Vec2{shape.radius, shape.radius} : shape.radii;
            // The longer radius decides, so the widest part of an ellipse is smooth enough.
            const int seg =
                CircleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)) * pixelsOnScreen);
            Arc(pts, c, radii, 0, 2 * kPi, seg);
            pts.pop_back();  // the last point repeats the first
            break;
        }
        case ShapeKind::Polygon:
            pts = shape.points;
            break;
        case ShapeKind::Line:
        case ShapeKind::Group:
            break;
    }
    return pts;
}

std::vector<std::uint32_t> ShapeTessellator::Triangulate(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> ring(points.size());
    // The ring holds indices, not points, so the result still refers to the caller's order when
    // the ring is reversed.
    for (std::uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    if (SignedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    // Ear clipping: cut off a convex corner with no other corner inside, until three remain.
    std::size_t guard = ring.size() * ring.size() + 8;
    std::size_t i = 0;
    // The guard ends the search when an outline, such as a self-crossing one, yields no further
    // ear; the triangles found so far are returned.
    while (ring.size() > 3 && guard-- > 0) {
        const std::size_t n = ring.size();
        const std::uint32_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        const Vec2 a = points[ia], b = points[ib], c = points[ic];
        // Strictly convex: a corner on a straight line is not an ear.
        bool ear = Cross(b - a, c - b) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const std::uint32_t v = ring[k];
            if (v != ia && v != ib && v != ic && InsideTriangle(points[v], a, b, c)) ear = false;
        }
        if (ear) {
            result.insert(result.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            // After the erase, `i` already names the following corner; the modulo returns to the
            // start if the last one was cut.
            i = i % ring.size();
        } else {
            i = (i + 1) % n;
        }
    }
    // Fewer than three points leave the result empty.
    if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

void ShapeTessellator::Tessellate(const Shape& shape, const Affine2& place, float pixelsPerUnit,
                                  Mesh& out) {
    // Work happens in the output space: there one pixel is 1 / pixelsPerUnit.
    const float fringe = pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 0;
    // The more stretched axis sets the on-screen size, so curves stay smooth along it.
    const float pixels =
        pixelsPerUnit * std::max(std::hypot(place.a, place.b), std::hypot(place.c, place.d));
    switch (shape.kind) {
        case ShapeKind::Group: {
            // The group's own placement applies to a child first, then that of its parents.
            const Affine2 inner =
                place * Affine2::Place(shape.position, shape.rotation, shape.scale);
            for (const Shape& child : shape.children) Tessellate(child, inner, pixelsPerUnit, out);
            break;
        }
        case ShapeKind::Line:
            // Points and width are both brought to output space before stroking.
            Stroke(out, Placed(shape.points, place), shape.closed, shape.width * place.MeanScale(),
                   shape.color, fringe);
            break;
        default:
            Fill(out, shape, Contour(shape, pixels), place, fringe);
            break;
    }
}

}  // namespace render
