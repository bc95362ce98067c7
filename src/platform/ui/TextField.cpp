/*
 * Edits a UTF-8 string by whole characters, then shows it on the object's label and notifies the
 * listeners. Typed and set text pass through the same filter in Type.
 */
#include "platform/ui/TextField.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/Label.h"

namespace ui {

namespace {
std::size_t Characters(std::string_view text) {
    return engine::Utf8::Decode(text).size();
}
}  // namespace

void TextField::SetText(std::string text) {
    text_.clear();
    Type(text);
}

void TextField::Type(std::string_view typed) {
    const std::string before = text_;
    std::size_t length = Characters(text_);
    for (std::size_t at = 0; at < typed.size() && length < maxLength;) {
        char32_t c = 0;
        if (!engine::Utf8::DecodeOne(typed, at, c)) {
            ++at;  // a malformed byte: skipped, the rest still counts
            continue;
        }
        // Control characters, such as a newline (0x0a), are dropped without using up any of
        // maxLength.
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) continue;
        engine::Utf8::Append(c, text_);
        ++length;
    }
    if (text_ != before) Show();
}

void TextField::Erase() {
    if (text_.empty()) return;
    // Decoded first so that a whole code point goes: "é" takes two bytes, and removing one would
    // leave malformed text.
    std::u32string chars = engine::Utf8::Decode(text_);
    chars.pop_back();
    text_ = engine::Utf8::Encode(chars);
    Show();
}

void TextField::Show() {
    if (auto* label = gameObject().GetComponent<Label>()) label->SetText(text_);
    onChanged.Invoke();
}

}  // namespace ui
