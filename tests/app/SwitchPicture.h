#pragma once

// A toggle's switch as drawn on screen, in grey: what a player who cannot tell red from
// green sees of it. Sampled on a grid over the switch's box; Balance() says on which side
// the bright part (the knob) sits.
#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

class SwitchPicture {
public:
    static constexpr int kColumns = 24, kRows = 10;

    SwitchPicture(const backend::OffscreenBackend& picture, engine::GameObject& box) {
        engine::Vec2 centre;
        valid_ = ui::CanvasLayout::ScreenCentre(box, render::Screen::viewport(), centre);
        const auto* rect = box.GetComponent<ui::RectTransform>();
        if (!valid_ || !rect) return;
        const float scale = render::Screen::viewport().h / 1080.0f;
        const float w = rect->sizeDelta.x * scale, h = rect->sizeDelta.y * scale;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const float x = centre.x - w / 2 + w * (column + 0.5f) / kColumns;
                const float y = centre.y - h / 2 + h * (row + 0.5f) / kRows;
                const SDL_Color c = picture.PixelAt(static_cast<int>(x), static_cast<int>(y));
                grey_.push_back(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
            }
        }
    }

    bool valid() const { return valid_ && !grey_.empty(); }
    // Mean grey of the left half minus that of the right half.
    float Balance() const {
        float left = 0, right = 0;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                (column < kColumns / 2 ? left : right) += grey_[row * kColumns + column];
        const float half = kRows * kColumns / 2.0f;
        return (left - right) / half;
    }
    // Mean absolute grey difference to another picture once both are brought to the same mean
    // brightness: what differs in shape, not merely in how light the colour is.
    float ShapeDifference(const SwitchPicture& other) const {
        const float a = Mean(), b = other.Mean();
        float sum = 0;
        for (std::size_t i = 0; i < grey_.size() && i < other.grey_.size(); ++i)
            sum += std::fabs((grey_[i] - a) - (other.grey_[i] - b));
        return sum / static_cast<float>(grey_.size());
    }

private:
    float Mean() const {
        float sum = 0;
        for (float g : grey_) sum += g;
        return sum / static_cast<float>(grey_.size());
    }
    bool valid_ = false;
    std::vector<float> grey_;
};

}  // namespace testsupport
