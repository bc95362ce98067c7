#pragma once

#include <functional>
#include <optional>
#include <string>

#include "menus/DialogType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

// The shared question and notice of a screen, on the dialog's own object, which it shows
// and hides. It opens with a text and its buttons and
// answers once: Yes is true, No is false, Ok's answer is ignored by its callers. A second
// Show while it is open is dropped, not queued.
class DialogController : public engine::Component {
public:
    using Action = std::function<void(bool)>;

    engine::Ref<engine::GameObject> yes;  // with a label child
    engine::Ref<engine::GameObject> no;   // with a label child
    engine::Ref<engine::GameObject> ok;
    engine::Ref<ui::Label> message;

    // `yesStr` and `noStr`, when given, become the buttons' texts. A type outside the two
    // throws ArgumentOutOfRange naming "type".
    void Show(const std::string& text, DialogType type, Action act = {},
              std::optional<std::string> yesStr = std::nullopt,
              std::optional<std::string> noStr = std::nullopt);
    void Hide();
    // The buttons' handler: closes the dialog, then runs the action with the answer.
    void Finish(bool arg);

    bool shown() const { return shown_; }

private:
    static void SetButtonText(engine::GameObject* button, const std::string& text);

    bool shown_ = false;
    bool Ready = false;
    Action finishAction;
};
