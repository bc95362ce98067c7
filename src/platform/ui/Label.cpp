/*
 * Keeps a label's text in step with its source and hands it to the draw list. Both key setters go
 * through Localized, which stores key, arguments and count and subscribes to language changes;
 * Localize then rewrites the text from what is stored, now and at each change.
 */
#include "platform/ui/Label.h"

#include <fmt/args.h>

#include "platform/locale/Localization.h"
#include "platform/ui/CanvasLayout.h"

namespace ui {

void Label::SetTextKeyCounted(std::string base, long long count) {
    Localized(std::move(base), {}, count);
}

void Label::SetTextKey(std::string key, std::vector<std::string> args) {
    Localized(std::move(key), std::move(args), std::nullopt);
}

void Label::Localized(std::string key, std::vector<std::string> args,
                      std::optional<long long> count) {
    textKey_ = std::move(key);
    textArgs_ = std::move(args);
    count_ = count;
    if (textKey_.empty()) {
        // An empty key stops the updates and leaves the shown text as it is.
        languageChanged_.End();
        return;
    }
    // One subscription serves every later key, since Localize reads the stored key each time it
    // runs.
    if (!languageChanged_.active()) {
        // The subscription lives in this label and ends with it, so `this` stays valid.
        languageChanged_ = locale::Localization::OnLanguageChanged([this] { Localize(); });
    }
    Localize();
}

void Label::SetText(std::string plain) {
    textKey_.clear();
    textArgs_.clear();
    count_.reset();
    // Without this the next language change would overwrite the plain text.
    languageChanged_.End();
    text = std::move(plain);
}

void Label::Localize() {
    if (count_) {
        text = locale::Localization::Counted(textKey_, *count_);
        return;
    }
    if (textArgs_.empty()) {
        text = locale::Localization::Get(textKey_);
        return;
    }
    // The number of arguments is known only at run time, so they go into a dynamic store.
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : textArgs_) store.push_back(arg);
    text = locale::Localization::FormatWith(textKey_, store);
}

void Label::DrawUi(render::DrawList& list, const LayoutElement& e) {
    const render::Color tint = EffectiveColor();
    if (text.empty() || tint.a == 0 || fontSize <= 0) return;
    render::TextDraw t;
    t.text = text;
    t.size = fontSize;
    t.color = tint;
    t.bold = bold;
    t.wrap = wrap;
    // Mirrored, a text leaning on one side of its box leans on the other.
    t.alignment = e.mirrored ? render::Mirrored(alignment) : alignment;
    t.boxMin = e.rectMin;
    t.boxMax = e.rectMax;
    t.place = e.toScreen;
    list.AddText(std::move(t));
}

}  // namespace ui
