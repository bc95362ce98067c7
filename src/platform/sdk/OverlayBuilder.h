#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace sdk {

// Builds the platform's own full-screen screens (the video overlay, the consent dialog,
// the leaderboard) from the interface controls: a canvas above the game's interface with a
// backdrop that takes every press, labels and buttons placed by anchor.
class OverlayBuilder {
public:
    static constexpr int kSortingOrder = 1000;

    // A canvas at the root of the running scene, filled by a dark backdrop.
    static engine::GameObject& Screen(const std::string& name);
    static ui::Label& AddLabel(engine::GameObject& parent, const std::string& name,
                               const std::string& text, engine::Vec2 anchor, engine::Vec2 size,
                               float fontSize);
    static ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                                 const std::string& caption, engine::Vec2 anchor, engine::Vec2 size,
                                 std::function<void()> onClick);
    // A light box that the keyboard writes into, its text in dark letters.
    static ui::TextField& AddField(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 anchor, engine::Vec2 size, float fontSize);
    // The label on a button made by AddButton (to name its sheet key).
    static ui::Label& CaptionOf(ui::Button& button);
};

}  // namespace sdk
