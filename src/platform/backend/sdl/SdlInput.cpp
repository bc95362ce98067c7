/*
 * Translates one SDL event at a time into at most one entry on the EventSystem queue. Handle picks
 * the case, and positions become renderer pixels on the way, from window points for the mouse and
 * from fractions of the window for fingers. The finger table is the state kept between events, and
 * it ties a touch's release to its press. A request to quit is not queued but told through the
 * return value.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <optional>

#include "platform/ui/EventSystem.h"

namespace backend {

using ui::EventSystem;
using Kind = EventSystem::InputEvent::Kind;

namespace {
std::optional<ui::Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_SPACE:
            return ui::Key::Space;
        case SDLK_s:
            return ui::Key::S;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return ui::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::Key::Enter;
        case SDLK_BACKSPACE:
            return ui::Key::Backspace;
        default:
            return std::nullopt;
    }
}

// Window points to renderer pixels (they differ on high-density screens).
engine::Vec2 PixelScale(SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // When the output size is unknown, points are taken as pixels. Otherwise a window 1280 points
    // wide with 2560 pixels of output gives 2, so a click at x = 100 lands on pixel 200.
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) return {1, 1};
    return {ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
            wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f};
}

engine::Vec2 OutputSize(SDL_Renderer* renderer) {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return {static_cast<float>(pw), static_cast<float>(ph)};
}
}  // namespace

int SdlInput::FingerPointer(SDL_FingerID finger) {
    // A finger already in the table keeps its number, and a new one takes the next.
    auto [it, added] = fingers_.try_emplace(finger, nextFinger_);
    // Numbers run from 1 to 999 and start over: 999 % 999 + 1 is 1.
    if (added) nextFinger_ = nextFinger_ % 999 + 1;
    return it->second;
}

bool SdlInput::Handle(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as fingers; the mouse copies SDL makes of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const engine::Vec2 k = PixelScale(window, renderer);
            EventSystem::Queue(
                {e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                 EventSystem::kMousePointer,
                 {static_cast<float>(e.button.x) * k.x, static_cast<float>(e.button.y) * k.y},
                 ui::Key::Space});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const engine::Vec2 size = OutputSize(renderer);
            const int pointer = FingerPointer(e.tfinger.fingerId);
            // Erased only after the lookup above, so the release carries the number of its press;
            // SDL may use the same finger id again for a later touch.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            EventSystem::Queue({e.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerUp,
                                pointer,
                                {e.tfinger.x * size.x, e.tfinger.y * size.y},
                                ui::Key::Space});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyOf(e.key.keysym);
            // A held key repeats only where that means something: erasing letter by letter.
            if (e.key.repeat && key != ui::Key::Backspace) break;
            if (key) {
                EventSystem::Queue(
                    {e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, {}, *key});
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Text has no key or position, so those fields are only fillers.
            EventSystem::Queue({Kind::Text, 0, {}, ui::Key::Space, e.text.text});
            break;
        default:
            break;
    }
    return true;
}

}  // namespace backend
