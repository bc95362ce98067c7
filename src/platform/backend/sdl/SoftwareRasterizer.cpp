#include "platform/backend/sdl/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backend {

namespace {

// Four lanes of one operation at a time (SSE on a PC, scalar code where there is no such
// unit); each lane rounds exactly as the single operation would.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

std::uint32_t Pack(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// x / 255 rounded in each lane of `mask` (red and blue side by side, or green); `half`
// is 128 in each lane.
std::uint32_t Div255(std::uint32_t x, std::uint32_t mask, std::uint32_t half) {
    // A lane holds at most 255 * 255 = 65025, and 65153 after adding 128, so it fits 16 bits and
    // never carries into its neighbour. Adding x >> 8 before the last shift turns a division by
    // 256 into one by 255: 38300 becomes 38428, then 38578, and gives 150.
    x += half;
    return ((x + ((x >> 8) & mask)) >> 8) & mask;
}

// A colour already weighted by its coverage (`rb`, `g`: channel * a), over `dst` with the
// rest (`ia` = 255 - a); the frame stays opaque.
std::uint32_t OverWeighted(std::uint32_t dst, std::uint32_t rb, std::uint32_t g, std::uint32_t ia) {
    // The two weights add up to 255, which keeps each lane's sum within the range Div255 needs.
    // Channel 200 at alpha 128 over 100 gives 25600 + 12700 = 38300, so 150.
    const std::uint32_t outRb = Div255(rb + (dst & 0x00FF00FFu) * ia, 0x00FF00FFu, 0x00800080u);
    const std::uint32_t outG = Div255(g + (dst & 0x0000FF00u) * ia, 0x0000FF00u, 0x00008000u);
    return 0xFF000000u | outRb | outG;
}

// `src` over `dst` with coverage `a` (0..255).
std::uint32_t Over(std::uint32_t dst, int r, int g, int b, int a) {
    const auto ua = static_cast<std::uint32_t>(a);
    const std::uint32_t rb =
        ((static_cast<std::uint32_t>(r) << 16) | static_cast<std::uint32_t>(b)) * ua;
    return OverWeighted(dst, rb, (static_cast<std::uint32_t>(g) << 8) * ua, 255 - ua);
}

// A flat colour made ready once for many pixels: packed when opaque, else weighted by its
// coverage as OverWeighted takes it.
struct Ink {
    explicit Ink(render::Color c)
        : packed(Pack(c.r, c.g, c.b)),
          rb(((static_cast<std::uint32_t>(c.r) << 16) | c.b) * c.a),
          g((static_cast<std::uint32_t>(c.g) << 8) * c.a),
          rest(255u - c.a),
          alpha(c.a) {}
    std::uint32_t packed, rb, g, rest, alpha;
};

// Pixels [x0, x1) of a row in one colour. A colour with no coverage leaves them as they are,
// as laying it would.
inline void Lay(std::uint32_t* row, int x0, int x1, const Ink& ink) {
    if (ink.alpha == 255) {
        for (int x = x0; x < x1; ++x) row[x] = ink.packed;
    } else if (ink.alpha > 0) {
        for (int x = x0; x < x1; ++x) row[x] = OverWeighted(row[x], ink.rb, ink.g, ink.rest);
    }
}

// A source pixel tinted and laid over `dst`.
inline void Tint(std::uint32_t& dst, std::uint32_t p, render::Color tint) {
    const std::uint32_t alpha = p >> 24;
    if (alpha == 0) return;
    // Adding 127 before dividing rounds to nearest: alpha 128 under a tint alpha of 128 gives
    // 16511 / 255 = 64.
    const int a = static_cast<int>((alpha * tint.a + 127) / 255);
    const int r = static_cast<int>((((p >> 16) & 0xFF) * tint.r + 127) / 255);
    const int g = static_cast<int>((((p >> 8) & 0xFF) * tint.g + 127) / 255);
    const int b = static_cast<int>(((p & 0xFF) * tint.b + 127) / 255);
    dst = a >= 255 ? Pack(r, g, b) : Over(dst, r, g, b, a);
}

// Corners further out than this are taken for broken (no picture is this big), so every
// edge between corners converts to a whole pixel number.
constexpr float kFarthest = 1e8f;

// First pixel whose centre is at or after each edge (within kFarthest): ceil(edge - 0.5)
// without the library call, which the baseline instruction set has no single instruction for.
inline Ints FirstCentres(Floats edge) {
    const Floats v = edge - 0.5f;
    const Ints whole = __builtin_convertvector(v, Ints);  // towards zero: the answer or one below
    return whole - (__builtin_convertvector(whole, Floats) < v);  // a true lane is -1
}

inline int FirstCentre(float edge) {
    const float v = edge - 0.5f;
    const int whole = static_cast<int>(v);
    return whole + static_cast<int>(static_cast<float>(whole) < v);
}

// The lanes of a comparison as four bits, lane 0 lowest.
inline unsigned LaneBits(Ints lanes) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
    return (lanes[0] & 1u) | (lanes[1] & 2u) | (lanes[2] & 4u) | (lanes[3] & 8u);
#endif
}

inline std::uint32_t Bits(render::Color c) {
    std::uint32_t bits;
    std::memcpy(&bits, &c, sizeof bits);
    return bits;
}

// Red, green, blue and coverage in four lanes.
inline Floats Channels(render::Color c) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(Bits(c)));  // r lowest
    const __m128i words = _mm_unpacklo_epi8(bytes, zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
#else
    return Floats{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                  static_cast<float>(c.a)};
#endif
}

// Colour channels (red, green, blue, coverage) rounded to 0..255, lane by lane as Clamp255.
inline Ints Clamp255(Floats v) {
    Ints i = __builtin_convertvector(v + 0.5f, Ints);
    i = i > 0 ? i : 0;
    return i < 255 ? i : 255;
}

// Pixels [x0, x1) of a row shaded from colour `c` at x0, changing by `d` a pixel.
void Shade(std::uint32_t* row, int x0, int x1, Floats c, Floats d) {
    // Colours that barely change along the span (a vertical gradient, a flat fan) fill as one.
    const float reach = static_cast<float>(x1 - x0);
    const Floats change = (d < 0 ? -d : d) * reach;
    if (change[0] < 0.5f && change[1] < 0.5f && change[2] < 0.5f && change[3] < 0.5f) {
        const Ints mid = Clamp255(c + d * (reach * 0.5f));
        Lay(row, x0, x1,
            Ink({static_cast<std::uint8_t>(mid[0]), static_cast<std::uint8_t>(mid[1]),
                 static_cast<std::uint8_t>(mid[2]), static_cast<std::uint8_t>(mid[3])}));
        return;
    }
    for (int x = x0; x < x1; ++x) {
        const Ints v = Clamp255(c);
        if (v[3] >= 255) {
            row[x] = Pack(v[0], v[1], v[2]);
        } else if (v[3] > 0) {
            row[x] = Over(row[x], v[0], v[1], v[2], v[3]);
        }
        c += d;
    }
}

}  // namespace

void SoftwareRasterizer::SetClip(int x, int y, int w, int h) {
    // Limits are kept as corners cut to the picture: x = -10 with w = 50 becomes columns 0 to 39.
    clipX0_ = std::clamp(x, 0, width_);
    clipY0_ = std::clamp(y, 0, height_);
    clipX1_ = std::clamp(x + w, 0, width_);
    clipY1_ = std::clamp(y + h, 0, height_);
}

void SoftwareRasterizer::ClearClip() {
    SetClip(0, 0, width_, height_);
}

void SoftwareRasterizer::FillRect(int x, int y, int w, int h, render::Color c) {
    const int x0 = std::max(x, clipX0_), x1 = std::min(x + w, clipX1_);
    const int y0 = std::max(y, clipY0_), y1 = std::min(y + h, clipY1_);
    const std::uint32_t packed = Pack(c.r, c.g, c.b);
    for (int row = y0; row < y1; ++row)
        std::fill(pixels_ + row * pitch_ + x0, pixels_ + row * pitch_ + x1, packed);
}

void SoftwareRasterizer::Triangles(const render::DrawVertex* v, const int* indices,
                                   std::uint32_t count) {
    // An incomplete last triple is left out: a count of 7 draws two triangles.
    for (std::uint32_t i = 0; i + 2 < count; i += 3)
        Triangle(v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]);
}

void SoftwareRasterizer::Triangle(const render::DrawVertex& A, const render::DrawVertex& B,
                                  const render::DrawVertex& C) {
    const float ax = A.position.x, ay = A.position.y, bx = B.position.x, by = B.position.y;
    const float cx = C.position.x, cy = C.position.y;
    const float area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (!(std::fabs(area) > 1e-6f)) return;  // flat, or not a number
    if ((A.color.a | B.color.a | C.color.a) == 0) return;
    const float minX = std::min(ax, std::min(bx, cx)), maxX = std::max(ax, std::max(bx, cx));
    const float minY = std::min(ay, std::min(by, cy)), maxY = std::max(ay, std::max(by, cy));
    if (!(minX > -kFarthest && maxX < kFarthest && minY > -kFarthest && maxY < kFarthest)) return;

    // Rows with a pixel centre in the triangle's height, and columns in its width. Most
    // triangles of an outlined picture are slivers along its edges that fall between pixel
    // centres: a column range with no centre in it holds no span, as the rows' edges lie
    // between the corners, give or take their rounding, which the slack covers.
    const float slack = 1e-3f + (std::fabs(minX) + std::fabs(maxX)) * 1e-5f;
    const Ints box = FirstCentres(Floats{minY, maxY, minX - slack, maxX + slack});
    const int y0 = std::max(clipY0_, box[0]), y1 = std::min(clipY1_, box[1]);
    if (y0 >= y1 || std::max(clipX0_, box[2]) >= std::min(clipX1_, box[3])) return;

    // Colours as planes over the screen: value = base + dx * x + dy * y, worked out with the
    // first span (many triangles have none).
    const bool uniform = Bits(A.color) == Bits(B.color) && Bits(B.color) == Bits(C.color);
    bool planned = false;
    Floats base{}, dx{}, dy{};
    auto plan = [&] {
        planned = true;
        const Floats va = Channels(A.color), vb = Channels(B.color), vc = Channels(C.color);
        dx = ((vb - va) * (cy - ay) - (vc - va) * (by - ay)) / area;
        dy = ((vc - va) * (bx - ax) - (vb - va) * (cx - ax)) / area;
        base = va - dx * ax - dy * ay;
    };

    // Top to bottom: the long edge runs from the top vertex to the bottom one, the two short
    // edges meet at the middle vertex; rows above it use the first, rows below the second.
    engine::Vec2 v[3] = {A.position, B.position, C.position};
    if (v[1].y < v[0].y) std::swap(v[0], v[1]);
    if (v[2].y < v[1].y) std::swap(v[1], v[2]);
    if (v[1].y < v[0].y) std::swap(v[0], v[1]);
    // The edges' slopes (x per row) in one division: top to bottom, top to middle, middle to
    // bottom; a flat edge has none.
    const Floats run{v[2].x - v[0].x, v[1].x - v[0].x, v[2].x - v[1].x, 0.0f};
    const Floats rise{v[2].y - v[0].y, v[1].y - v[0].y, v[2].y - v[1].y, 1.0f};
    const Floats slopes = rise > 0.0f ? run / rise : 0.0f;
    const float longSlope = slopes[0], firstSlope = slopes[1], secondSlope = slopes[2];

    // Four rows at a time: where each row's span starts and ends. Rows past the last one
    // are worked out too and left; their edges are held to the triangle's height, so they
    // stay within kFarthest.
    const Ink flat(A.color);
    const int middle = std::clamp(FirstCentre(v[1].y), y0, y1);
    const float clipLeft = static_cast<float>(clipX0_) + 0.5f;
    const float clipRight = static_cast<float>(clipX1_) + 0.5f;
    for (int top = y0; top < y1; top += 4) {
        const Ints rows = Ints{0, 1, 2, 3} + top;
        Floats sy = __builtin_convertvector(rows, Floats) + 0.5f;
        sy = sy < v[2].y ? sy : v[2].y;
        const Floats along = v[0].x + longSlope * (sy - v[0].y);
        const Floats across = rows < middle ? v[0].x + firstSlope * (sy - v[0].y)
                                            : v[1].x + secondSlope * (sy - v[1].y);
        // Held to the clip before rounding: FirstCentre(clip + 0.5) is the clip's column.
        Floats lo = across < along ? across : along, hi = along < across ? across : along;
        lo = lo > clipLeft ? lo : clipLeft;
        hi = hi < clipRight ? hi : clipRight;
        const Ints starts = FirstCentres(lo), ends = FirstCentres(hi);
        // The rows with pixels, as bits: a sliver's rows are full or empty at random, which a
        // test per row would keep guessing wrong.
        for (unsigned full = LaneBits((starts < ends) & (rows < y1)); full != 0; full &= full - 1) {
            const int i = __builtin_ctz(full);
            const int y = top + i, x0 = starts[i], x1 = ends[i];
            if (uniform) {
                Lay(pixels_ + y * pitch_, x0, x1, flat);
                continue;
            }
            if (!planned) plan();
            const float fx = static_cast<float>(x0) + 0.5f;
            Shade(pixels_ + y * pitch_, x0, x1, base + dx * fx + dy * sy[i], dx);
        }
    }
}

void SoftwareRasterizer::Picture(const std::uint32_t* src, int sw, int sh, int spitch,
                                 const render::Affine2& m, render::Color tint) {
    if (sw <= 0 || sh <= 0 || tint.a == 0) return;
    const engine::Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({static_cast<float>(sw), 0}),
                                     m.Apply({static_cast<float>(sw), static_cast<float>(sh)}),
                                     m.Apply({0, static_cast<float>(sh)})};
    // The bounding box of the four mapped corners limits which screen pixels are visited, also for
    // a turned picture.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(clipX0_, FirstCentre(minX)), x1 = std::min(clipX1_, FirstCentre(maxX));
    const int y0 = std::max(clipY0_, FirstCentre(minY)), y1 = std::min(clipY1_, FirstCentre(maxY));
    // Compared exactly: only a pure move by whole pixels maps source pixels one to one onto the
    // screen.
    const bool shifted = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                         m.ty == std::floor(m.ty);
    if (shifted) {
        // Upright text at its own size: source rows straight onto screen rows.
        const int ox = static_cast<int>(m.tx), oy = static_cast<int>(m.ty);
        for (int y = y0; y < y1; ++y) {
            // Offset so that screen column x indexes the row directly: with ox = 100, from[105] is
            // source column 5.
            const std::uint32_t* from = src + (y - oy) * spitch - ox;
            std::uint32_t* row = pixels_ + y * pitch_;
            for (int x = x0; x < x1; ++x) Tint(row[x], from[x], tint);
        }
        return;
    }
    const render::Affine2 back = m.Inverse();
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = pixels_ + y * pitch_;
        for (int x = x0; x < x1; ++x) {
            // The source pixel under this pixel's centre, nearest.
            const engine::Vec2 s =
                back.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Floor, not a plain cast, which would turn -0.3 into column 0 and smear the picture's
            // border outward.
            const int u = static_cast<int>(std::floor(s.x)), v = static_cast<int>(std::floor(s.y));
            // A turned picture does not fill its bounding box; pixels outside it are left as they
            // are.
            if (u < 0 || v < 0 || u >= sw || v >= sh) continue;
            Tint(row[x], src[v * spitch + u], tint);
        }
    }
}

}  // namespace backend
