/*
 * Turns window-pixel pointer events and keys into calls on the handlers of interface objects.
 * DispatchQueued empties the queue in arrival order into the pointer, key, text and cancel
 * methods, which can also be called directly. A key that finds a shortcut becomes a pointer press
 * under its own id, so keys and fingers share one path: raycast, walk up to a handler, record the
 * press, call the handlers. The release goes by that record, not by what now lies under the
 * pointer. Presses, queue and keyboard flag live in one static state, which handlers can change by
 * calling back in.
 */
#include "platform/ui/EventSystem.h"

#include <exception>
#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/TextField.h"

namespace ui {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// What a release needs to know about its press. The objects are held by Ref and tested before use,
// because they may be destroyed while the pointer is held.
struct PressRecord {
    Ref<GameObject> target;  // took the press; gets the release
    Ref<GameObject> clickTarget;
    // Where the press began, in window pixels. KeyUp, ReleaseAll and a repeated PointerDown
    // release here, having no release position of their own.
    Vec2 position;
};

struct State {
    std::map<int, PressRecord> presses;
    std::vector<EventSystem::InputEvent> queue;
    bool keyboardUsed = false;
};

State& state() {
    static State s;
    return s;
}

template <class Handler>
bool Takes(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components()) {
        // The handler interfaces are not components themselves, so the cast goes sideways from the
        // component to the interface it may also implement.
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object from `hit` up that has an enabled handler of that kind.
template <class Handler>
GameObject* Up(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Takes<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls every enabled handler of that kind on the object; an exception in one is logged.
template <class Handler, class Call>
void Send(GameObject* object, const PointerEvent& event, Call call, const char* what) {
    if (!object) return;
    // Collected before the first call, since a handler may add or remove components and disturb
    // the list being walked.
    std::vector<Ref<engine::Component>> handlers;
    for (const auto& c : object->components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled())
            handlers.emplace_back(c.get());
    }
    for (const auto& h : handlers) {
        // An earlier handler may have destroyed this one, so the Ref is tested again. Being
        // enabled is not: a handler disabled during the loop is still called.
        auto* handler = h ? dynamic_cast<Handler*>(h.get()) : nullptr;
        if (!handler) continue;
        try {
            call(*handler, event);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(what) + " on '" + object->name() +
                               "' failed: " + e.what());
        }
    }
}

// The text field that keys type into: the frontmost one on screen.
TextField* FrontField() {
    const auto elements =
        CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), render::Screen::viewport());
    // Elements come in drawing order, back to front, so the walk from the end meets the frontmost
    // first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        auto* field = it->object->GetComponent<TextField>();
        if (field && field->isActiveAndEnabled()) return field;
    }
    return nullptr;
}

// Carries both positions: the window pixel as given, and the same point in canvas units through
// the inverse of the canvas-to-screen transform.
PointerEvent MakeEvent(int pointerId, Vec2 screen) {
    const Vec2 canvas =
        CanvasLayout::CanvasToScreen(render::Screen::viewport()).Inverse().Apply(screen);
    return {pointerId, screen, canvas};
}

bool Centre(GameObject& object, Vec2& centre) {
    return object.activeInHierarchy() &&
           CanvasLayout::ScreenCentre(object, render::Screen::viewport(), centre);
}

}  // namespace

GameObject* EventSystem::Raycast(Vec2 screen) {
    const auto elements =
        CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), render::Screen::viewport());
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        bool target = false;
        for (const auto& c : it->object->components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            // One enabled raycast target among the object's graphics is enough to make its whole
            // box take the pointer.
            if (g && g->raycastTarget && g->isActiveAndEnabled()) target = true;
        }
        if (!target) continue;
        // The pixel is brought into the element's own space, where its box is upright whatever the
        // transform does, so four comparisons decide. The edges count as inside.
        const Vec2 local = it->toScreen.Inverse().Apply(screen);
        if (local.x >= it->rectMin.x && local.x <= it->rectMax.x && local.y >= it->rectMin.y &&
            local.y <= it->rectMax.y) {
            return it->object;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) {
    return state().presses.contains(pointerId);
}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
    // A second press of a held pointer first ends the old one where it began. That is a full
    // release, so it can also produce a click.
    if (IsPointerDown(pointerId)) PointerUp(pointerId, state().presses[pointerId].position);
    GameObject* hit = Raycast(screen);
    GameObject* down = Up<IPointerDownHandler>(hit);
    GameObject* click = Up<IPointerClickHandler>(hit);
    // Recorded before the handlers run, so they already see the pointer as down. Without a press
    // handler the click object becomes the target and still gets the release. A press that hits
    // nothing is recorded too, with null targets.
    state().presses[pointerId] = {down ? down : click, click, screen};
    Send<IPointerDownHandler>(
        down, MakeEvent(pointerId, screen),
        [](IPointerDownHandler& h, const PointerEvent& e) { h.OnPointerDown(e); }, "Pointer press");
}

void EventSystem::PointerUp(int pointerId, Vec2 screen) {
    auto it = state().presses.find(pointerId);
    if (it == state().presses.end()) return;
    // Copied and erased before any handler is called: a handler may press, release or reset, which
    // would invalidate the iterator. During OnPointerUp the pointer already counts as up.
    const PressRecord press = it->second;
    state().presses.erase(it);
    const PointerEvent event = MakeEvent(pointerId, screen);
    Send<IPointerUpHandler>(
        press.target.get(), event,
        [](IPointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); }, "Pointer release");
    // Raycast again after the release handlers, so the click is judged by the interface they leave
    // behind. Sliding off the control, or something now covering it, means no click.
    GameObject* clickNow = Up<IPointerClickHandler>(Raycast(screen));
    if (press.clickTarget && clickNow == press.clickTarget.get()) {
        Send<IPointerClickHandler>(
            clickNow, event,
            [](IPointerClickHandler& h, const PointerEvent& e) { h.OnPointerClick(e); }, "Click");
    }
}

bool EventSystem::KeyboardUsed() {
    return state().keyboardUsed;
}

void EventSystem::KeyDown(Key key) {
    state().keyboardUsed = true;
    // Each key has its own pointer id: S is 1 in the enum, so it presses as pointer 1001.
    const int pointer = kKeyPointerBase + static_cast<int>(key);
    if (IsPointerDown(pointer)) return;  // held: the key repeats
    // Erasing leaves no press record, so a held Backspace erases again with each repeat and its
    // KeyUp finds nothing to release.
    if (key == Key::Backspace) {
        if (auto* field = FrontField()) field->Erase();
        return;
    }
    const auto elements =
        CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), render::Screen::viewport());
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const auto* shortcut = it->object->GetComponent<KeyShortcut>();
        if (!shortcut || shortcut->key != key || !shortcut->isActiveAndEnabled()) continue;
        // The search ends at the frontmost matching shortcut, even if the press then lands on
        // another object.
        PointerDown(pointer, it->toScreen.Apply((it->rectMin + it->rectMax) * 0.5f));
        return;
    }
}

void EventSystem::TextTyped(const std::string& text) {
    state().keyboardUsed = true;
    if (auto* field = FrontField()) field->Type(text);
}

void EventSystem::KeyUp(Key key) {
    const int pointer = kKeyPointerBase + static_cast<int>(key);
    auto it = state().presses.find(pointer);
    // Released where the key pressed, not at the control's present place. The position is passed
    // by value, so it outlives the record that PointerUp erases.
    if (it != state().presses.end()) PointerUp(pointer, it->second.position);
}

void EventSystem::ReleaseAll() {
    // Starts from the first record each time instead of stepping an iterator, because a release
    // handler may change the map.
    while (!state().presses.empty()) {
        auto it = state().presses.begin();
        const int pointer = it->first;
        const PressRecord press = it->second;
        state().presses.erase(it);
        Send<IPointerUpHandler>(
            press.target.get(), MakeEvent(pointer, press.position),
            [](IPointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); },
            "Pointer release");
    }
}

const std::vector<EventSystem::InputEvent>& EventSystem::Queued() {
    return state().queue;
}

void EventSystem::Queue(const InputEvent& event) {
    state().queue.push_back(event);
}

void EventSystem::DispatchQueued() {
    // The queue is taken out whole first, so events queued by a handler wait for the next dispatch
    // and the loop's vector never grows under it.
    const auto events = std::exchange(state().queue, {});
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                PointerDown(e.pointerId, e.position);
                break;
            case InputEvent::Kind::PointerUp:
                PointerUp(e.pointerId, e.position);
                break;
            case InputEvent::Kind::KeyDown:
                KeyDown(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                KeyUp(e.key);
                break;
            case InputEvent::Kind::Cancel:
                ReleaseAll();
                break;
            case InputEvent::Kind::Text:
                TextTyped(e.text);
                break;
        }
    }
}

bool EventSystem::Press(GameObject& object, int pointerId) {
    Vec2 centre;
    if (!Centre(object, centre)) return false;
    // True means only that the object has a centre on screen: the press goes through the raycast,
    // so something in front may take it.
    PointerDown(pointerId, centre);
    return true;
}

bool EventSystem::Release(GameObject& object, int pointerId) {
    Vec2 centre;
    if (!Centre(object, centre)) return false;
    PointerUp(pointerId, centre);
    return true;
}

bool EventSystem::Click(GameObject& object, int pointerId) {
    // The centre is worked out afresh for the release, so an object moved by its own press is
    // still followed.
    return Press(object, pointerId) && Release(object, pointerId);
}

void EventSystem::Reset() {
    // Drops the presses without telling their targets, unlike ReleaseAll.
    state().presses.clear();
    state().queue.clear();
    state().keyboardUsed = false;
}

}  // namespace ui
