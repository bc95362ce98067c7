#include "platform/sdk/ConsentDialog.h"

#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/OverlayBuilder.h"

namespace sdk {

namespace {
std::function<void()> Choice(engine::GameObject& screen, ConsentForm& form, ConsentStatus status) {
    return [screen = engine::Ref<engine::GameObject>(&screen), &form, status] {
        form.Choose(status);
        if (screen) engine::GameObject::Destroy(screen.get());
    };
}
}  // namespace

void ConsentDialog::Open(ConsentForm& form) {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    screen.AddComponent<ConsentDialog>();
    OverlayBuilder::AddLabel(
        screen, "Question",
        "May we use your data to show ads that suit you? You can change this in the settings.",
        {0.5f, 0.62f}, {1400, 300}, 56);
    OverlayBuilder::AddButton(screen, "Personalised", "Yes, personalised ads", {0.5f, 0.38f},
                              {900, 110}, Choice(screen, form, ConsentStatus::PERSONALIZED));
    OverlayBuilder::AddButton(screen, "NonPersonalised", "No, ads without my data", {0.5f, 0.24f},
                              {900, 110}, Choice(screen, form, ConsentStatus::NON_PERSONALIZED));
}

}  // namespace sdk
