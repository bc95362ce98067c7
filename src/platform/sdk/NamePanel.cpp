/*
 * Builds the rename screen out of overlay controls and handles its buttons. Open fills the field
 * with the name from SharedLeaderboard and wires the callbacks; Save and Suggest later find the
 * controls again by object name, so the names given in Open and those looked up in the helpers
 * must agree. A typed name goes through PlayerName::Check: a fault becomes a sheet key in the
 * message label, while a good name goes to SharedLeaderboard::Rename and the panel is destroyed.
 */
#include "platform/sdk/NamePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/locale/Localization.h"
#include "platform/sdk/OverlayBuilder.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/TextField.h"

namespace sdk {

namespace {
constexpr render::Color kRuleColour{200, 200, 200, 255};
constexpr render::Color kRefusedColour{255, 170, 90, 255};
constexpr float kButtonsY = 0.26f;
constexpr engine::Vec2 kButtonSize{520, 150};
constexpr float kCaptionSize = 56;

// A word list of the sheet: its words parted by commas.
std::vector<std::string> Words(const char* key) {
    std::vector<std::string> words;
    const std::string list = locale::Localization::Get(key);
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t to = list.find(',', from);
        if (to == std::string::npos) to = list.size();
        std::string word = list.substr(from, to - from);
        // For a word of blanks find_first_not_of gives npos, so this erase empties it; the next
        // one then starts at npos + 1, which wraps to 0. Empty words are skipped, so "red, ,blue,"
        // gives "red" and "blue".
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        if (!word.empty()) words.push_back(std::move(word));
        from = to + 1;
    }
    return words;
}

// Follows the object path laid down by OverlayBuilder::AddField, where the control sits on the
// "Text" child. The lookups are unchecked, so the panel must have been built by Open.
ui::TextField& FieldOf(const engine::GameObject& panel) {
    return *panel.Find("Field")->Find("Text")->GetComponent<ui::TextField>();
}

ui::Label& MessageOf(const engine::GameObject& panel) {
    return *panel.Find("Message")->GetComponent<ui::Label>();
}

void AddButton(engine::GameObject& panel, const char* name, const char* key, float x,
               std::function<void()> onClick) {
    auto& button =
        OverlayBuilder::AddButton(panel, name, "", {x, kButtonsY}, kButtonSize, std::move(onClick));
    auto& caption = OverlayBuilder::CaptionOf(button);
    // Replaces the size AddButton derives from the height, 150 * 0.45 = 67.5.
    caption.fontSize = kCaptionSize;
    caption.SetTextKey(key);
}
}  // namespace

const char* NamePanel::FaultKey(PlayerName::Fault fault) {
    switch (fault) {
        case PlayerName::Fault::None:
            return nullptr;
        case PlayerName::Fault::NotText:
        case PlayerName::Fault::Characters:
            return "NamePanel.BadCharacters";
        case PlayerName::Fault::Spaces:
            return "NamePanel.BadSpaces";
        case PlayerName::Fault::Length:
            break;
    }
    return "NamePanel.BadLength";
}

// Pairs each quality with each animal, so 3 and 4 words give 12 names; if either list is empty the
// result is empty, which Suggest checks for.
std::vector<std::string> NamePanel::Suggestions() {
    std::vector<std::string> names;
    for (const auto& quality : Words("NamePanel.Adjectives")) {
        for (const auto& animal : Words("NamePanel.Animals"))
            names.push_back(locale::Localization::Format("NamePanel.Pattern", quality, animal));
    }
    return names;
}

void NamePanel::Open() {
    auto& panel = OverlayBuilder::Screen(kObjectName);
    auto& self = panel.AddComponent<NamePanel>();
    OverlayBuilder::AddLabel(panel, "Title", "", {0.5f, 0.84f}, {1500, 120}, 72)
        .SetTextKey("NamePanel.Title");
    auto& field = OverlayBuilder::AddField(panel, "Field", {0.5f, 0.64f}, {1100, 150}, 64);
    field.maxLength = PlayerName::kMaxLength;
    // Set before the listener below is added, so this first text does not run it.
    field.SetText(SharedLeaderboard::PlayerName());
    auto& message = OverlayBuilder::AddLabel(panel, "Message", "", {0.5f, 0.46f}, {1700, 120}, 44);
    message.SetTextKey(kRuleKey);
    message.color = kRuleColour;
    // Once the name is edited, the rule shows again in place of a refusal.
    field.onChanged.AddListener([message = engine::Ref<ui::Label>(&message)] {
        if (!message || message->textKey() == kRuleKey) return;
        message->SetTextKey(kRuleKey);
        message->color = kRuleColour;
    });

    // The buttons keep a Ref instead of a bare pointer and test it on each click, so a click once
    // the panel is gone calls nothing.
    const auto call = [ref = engine::Ref<NamePanel>(&self)](void (NamePanel::*action)()) {
        return [ref, action] {
            if (ref) (ref.get()->*action)();
        };
    };
    AddButton(panel, "Suggest", "NamePanel.Suggest", 0.22f, call(&NamePanel::Suggest));
    AddButton(panel, "Cancel", "NamePanel.Cancel", 0.5f,
              [ref = engine::Ref<engine::GameObject>(&panel)] {
                  if (ref) engine::GameObject::Destroy(ref.get());
              });
    AddButton(panel, "Save", "NamePanel.Save", 0.78f, call(&NamePanel::Save));
    panel.Find("Cancel")->AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
    panel.Find("Save")->AddComponent<ui::KeyShortcut>().key = ui::Key::Enter;
}

void NamePanel::Save() {
    const std::string name = FieldOf(gameObject()).text();
    // A null key means no fault. On a refusal the panel stays open with the typed text still in
    // the field.
    if (const char* refusal = FaultKey(PlayerName::Check(name))) {
        auto& message = MessageOf(gameObject());
        message.SetTextKey(refusal);
        message.color = kRefusedColour;
        return;
    }
    SharedLeaderboard::Rename(name);
    engine::GameObject::Destroy(&gameObject());
}

void NamePanel::Suggest() {
    const auto names = Suggestions();
    if (names.empty()) return;
    auto& field = FieldOf(gameObject());
    // Starts equal to the field's text so that the loop draws at least once; it stops at the first
    // different name, and four equal draws leave the text as it was.
    std::string name = field.text();
    // A few draws at most: with a word list of one, the same name comes back.
    for (int i = 0; i < 4 && name == field.text(); ++i)
        name = names[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(names.size())))];
    field.SetText(name);
}

}  // namespace sdk
