#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"

namespace ui {

// A line of text the keyboard writes into, shown by the label on its object. Only the
// frontmost field on screen takes typing (EventSystem). It keeps at most `maxLength`
// characters and drops control characters and malformed UTF-8; what the text may hold
// beyond that is for its owner to check.
class TextField : public engine::Component {
public:
    std::size_t maxLength = 32;  // characters (code points)
    Event<> onChanged;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Appends what was typed, as far as it fits.
    void Type(std::string_view typed);
    // Takes away the last character.
    void Erase();

private:
    void Show();
    std::string text_;
};

}  // namespace ui
