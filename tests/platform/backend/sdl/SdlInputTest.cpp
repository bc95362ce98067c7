// What window events become: the mouse and every finger as pointers, the game's keys,
// and closing the window.
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/ui/EventSystem.h"

namespace {

using Kind = ui::EventSystem::InputEvent::Kind;

// The event queue is static and shared by the tests, so it is emptied on both sides of each one.
// The input object is a new one per test, because the framework builds a fresh fixture each time,
// so no finger or key state carries over.
class Input : public ::testing::Test {
protected:
    void SetUp() override { ui::EventSystem::Reset(); }
    void TearDown() override { ui::EventSystem::Reset(); }

    bool Handle(SDL_Event e) { return input.Handle(e, nullptr, nullptr); }

    backend::SdlInput input;
};

// The rest of the event stays zero. The last argument names the device: SDL_TOUCH_MOUSEID there
// marks a mouse event that SDL made out of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The position stays zero, so these events tell fingers apart by their id alone.
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Nine events go in and six come out: the touch's mouse copy, the repeated space and the letter
// are dropped. The order of the rest is kept, which is what lets the checks go by index.
TEST_F(Input, PointersAndKeysArriveAsTheGameKnowsThem) {
    EXPECT_TRUE(Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)));
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    Handle(Finger(SDL_FINGERDOWN, 77));
    Handle(Finger(SDL_FINGERDOWN, 78));
    Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    Handle(Key(SDL_KEYDOWN, SDLK_SPACE, 1));  // held: repeats are dropped
    Handle(Key(SDL_KEYDOWN, SDLK_a));         // not one of the game's keys
    Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));  // Android's back key

    const auto queued = ui::EventSystem::Queued();
    ASSERT_EQ(queued.size(), 6u);
    EXPECT_EQ(queued[0].kind, Kind::PointerDown);
    EXPECT_EQ(queued[0].pointerId, ui::EventSystem::kMousePointer);
    EXPECT_EQ(queued[0].position, (engine::Vec2{10, 20}));
    EXPECT_EQ(queued[1].kind, Kind::PointerDown);
    EXPECT_EQ(queued[2].kind, Kind::PointerDown);
    EXPECT_NE(queued[1].pointerId, queued[2].pointerId) << "each finger is its own pointer";
    EXPECT_NE(queued[1].pointerId, ui::EventSystem::kMousePointer);
    EXPECT_EQ(queued[3].kind, Kind::KeyDown);
    EXPECT_EQ(queued[3].key, ui::Key::Space);
    EXPECT_EQ(queued[4].kind, Kind::KeyUp);
    EXPECT_EQ(queued[4].key, ui::Key::Escape);
    // Android's back key comes out as the same key as Escape, so the game needs no case of its own
    // for it.
    EXPECT_EQ(queued[5].key, ui::Key::Escape);
}

// Six events go in and five come out. A repeat counts for Backspace but not for Return, so holding
// Return confirms once, while holding Backspace goes on erasing. The keypad's Enter arrives as the
// same key as Return.
TEST_F(Input, TypingArrivesAsTextWithTheKeysThatConfirmAndErase) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "é漢", sizeof(typed.text.text));
    Handle(typed);
    Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));  // held: each repeat erases one more
    Handle(Key(SDL_KEYDOWN, SDLK_RETURN));
    Handle(Key(SDL_KEYDOWN, SDLK_RETURN, 1));
    Handle(Key(SDL_KEYDOWN, SDLK_KP_ENTER));

    const auto queued = ui::EventSystem::Queued();
    ASSERT_EQ(queued.size(), 5u);
    EXPECT_EQ(queued[0].kind, Kind::Text);
    EXPECT_EQ(queued[0].text, "é漢");
    const ui::Key keys[] = {ui::Key::Backspace, ui::Key::Backspace, ui::Key::Enter, ui::Key::Enter};
    // The text is at index 0, so the key at i is compared with the event at i + 1.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(queued[i + 1].kind, Kind::KeyDown);
        EXPECT_EQ(queued[i + 1].key, keys[i]) << i;
    }
}

// Press and release must carry the same pointer id, or whatever follows the pointer could not
// match the release to its press.
TEST_F(Input, AFingerKeepsItsPointerUntilItLifts) {
    Handle(Finger(SDL_FINGERDOWN, 5));
    Handle(Finger(SDL_FINGERUP, 5));
    const auto queued = ui::EventSystem::Queued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].pointerId, queued[1].pointerId);
    EXPECT_EQ(queued[1].kind, Kind::PointerUp);
}

// The return value is the signal to stop: false for the quit event, where the mouse press in the
// first test gave true.
TEST_F(Input, ClosingTheWindowEndsTheGame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Handle(quit));
}

}  // namespace
