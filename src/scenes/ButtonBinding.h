#pragma once

#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace scenes {

// A button calls a method of a component, with fixed arguments, for as long as that
// component lives; a button or component that is missing binds nothing.
template <class T, class... Args, class... Given>
void Bind(ui::Button* button, T* target, void (T::*method)(Args...), Given&&... given) {
    if (!button || !target) return;
    engine::Ref<T> ref(target);
    button->onClick.AddListener([ref, method, ... args = std::forward<Given>(given)] {
        if (ref) (ref.get()->*method)(args...);
    });
}

}  // namespace scenes
