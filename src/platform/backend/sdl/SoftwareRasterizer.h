#pragma once

#include <cstdint>

#include "platform/render/Affine2.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace backend {

// Draws coloured triangles and tinted pictures into 32-bit ARGB pixels, for the offscreen
// picture. SDL's software geometry walks every triangle's bounding box and blends through
// a scratch surface per triangle; filling spans directly is many times faster and gives
// the same picture on every machine. Edges follow one rule (pixel centres on a left or
// top edge are in, on a right or bottom edge out), so neighbouring triangles neither
// overlap nor leave gaps.
class SoftwareRasterizer {
public:
    SoftwareRasterizer(std::uint32_t* pixels, int width, int height, int pitchPixels)
        : pixels_(pixels),
          width_(width),
          height_(height),
          pitch_(pitchPixels),
          clipX1_(width),
          clipY1_(height) {}

    void SetClip(int x, int y, int w, int h);
    void ClearClip();
    // Opaque fill of a rectangle (clipped).
    void FillRect(int x, int y, int w, int h, render::Color color);
    // Triangles by index triples; colours blend over what is there by their alpha.
    void Triangles(const render::DrawVertex* vertices, const int* indices, std::uint32_t count);
    void Triangle(const render::DrawVertex& a, const render::DrawVertex& b,
                  const render::DrawVertex& c);
    // A picture of ARGB pixels (white glyphs for text) drawn through `toScreen`, each pixel's
    // colour multiplied by `tint`.
    void Picture(const std::uint32_t* source, int sourceWidth, int sourceHeight,
                 int sourcePitchPixels, const render::Affine2& toScreen, render::Color tint);

private:
    std::uint32_t* pixels_;
    int width_, height_, pitch_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;
};

}  // namespace backend
