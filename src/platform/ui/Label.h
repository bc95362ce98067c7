#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/locale/LanguageSubscription.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/Graphic.h"

namespace ui {

// A text label: its text drawn in its element's box with a font size in canvas units.
// Labels do not take the pointer unless made raycast targets.
//
// A localised label names a key of the localisation sheet (and, for a format such as
// "{0}/{1}", its arguments); its text is the key's text in the current language and is
// written again at once whenever the language changes. Writing a plain text (SetText)
// makes it an ordinary label again.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 40;
    render::TextAlignment alignment = render::TextAlignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    // The text of `key` in the current language, kept up to date.
    void SetTextKey(std::string key, std::vector<std::string> args = {});
    // The same for a format key, with each argument written as fmt writes it.
    template <class... Args>
    void SetTextKeyFormatted(std::string key, const Args&... args) {
        SetTextKey(std::move(key), {fmt::format("{}", args)...});
    }
    // A counted text of the sheet (Localization::Counted): the word's form follows the count
    // and the language, also when the language changes.
    void SetTextKeyCounted(std::string base, long long count);
    // A text that is not from the sheet (numbers, names); ends the localisation.
    void SetText(std::string plain);

    const std::string& textKey() const { return textKey_; }
    const std::vector<std::string>& textArgs() const { return textArgs_; }
    // Set for a counted text: textKey() is then the base its form is chosen under.
    const std::optional<long long>& textCount() const { return count_; }

    void DrawUi(render::DrawList& list, const LayoutElement& element) override;

private:
    void Localized(std::string key, std::vector<std::string> args, std::optional<long long> count);
    void Localize();

    std::string textKey_;
    std::vector<std::string> textArgs_;
    std::optional<long long> count_;  // set: textKey_ is the base of a counted key
    locale::LanguageSubscription languageChanged_;
};

}  // namespace ui
