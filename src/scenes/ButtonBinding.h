#pragma once

#include <tuple>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace scenes {

// A button calls a method of a component, with the arguments the authoring data gives it,
// for as long as that component lives.
template <class T, class... Params, class... Args>
void BindButton(ui::Button* button, T* target, void (T::*method)(Params...), Args... args) {
    if (!button || !target) return;
    engine::Ref<T> ref(target);
    button->onClick.AddListener([ref, method, args...] {
        if (ref) (ref.get()->*method)(args...);
    });
}

}  // namespace scenes
