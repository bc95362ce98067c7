/*
 * Builds the consent question as an overlay screen with two answer buttons. Open returns as soon
 * as the screen is built; the answer comes later, when a button's callback passes its status to
 * the form and then destroys the screen. The callbacks hold the form by reference, so it must
 * outlive the screen.
 */
#include "platform/sdk/ConsentDialog.h"

#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/OverlayBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"

namespace sdk {

namespace {
std::function<void()> Choice(engine::GameObject& screen, ConsentForm& form, ConsentStatus status) {
    // The screen is held through a Ref and tested after Choose, so one that has gone by then is
    // not destroyed a second time.
    return [screen = engine::Ref<engine::GameObject>(&screen), &form, status] {
        form.Choose(status);
        if (screen) engine::GameObject::Destroy(screen.get());
    };
}
// A choice's caption from the sheet, in a size that the longer languages fit.
void Caption(ui::Button& button, const char* key) {
    ui::Label& caption = OverlayBuilder::CaptionOf(button);
    caption.SetTextKey(key);
    caption.fontSize = 52;
}
}  // namespace

void ConsentDialog::Open(ConsentForm& form) {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    screen.AddComponent<ConsentDialog>();
    OverlayBuilder::AddLabel(screen, "Question", "", {0.5f, 0.62f}, {1400, 300}, 56)
        .SetTextKey("Consent.Question");
    auto& personalised =
        OverlayBuilder::AddButton(screen, "Personalised", "", {0.5f, 0.38f}, {1200, 150},
                                  Choice(screen, form, ConsentStatus::PERSONALIZED));
    Caption(personalised, "Consent.Personalised");
    auto& nonPersonalised =
        OverlayBuilder::AddButton(screen, "NonPersonalised", "", {0.5f, 0.2f}, {1200, 150},
                                  Choice(screen, form, ConsentStatus::NON_PERSONALIZED));
    Caption(nonPersonalised, "Consent.NonPersonalised");
    // Back (Esc) answers as declining does: the answer that shares nothing.
    nonPersonalised.gameObject().AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
}

}  // namespace sdk
