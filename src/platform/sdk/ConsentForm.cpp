/*
 * Moves a consent form from loading to loaded to showing and back to unloaded, posting its
 * listener calls to the frame loop. Posted work captures the form itself, so the form must live
 * until the queue has run it.
 */
#include "platform/sdk/ConsentForm.h"

#include "platform/sdk/ConsentManager.h"
#include "platform/sdk/FrameLoopQueue.h"

namespace sdk {

namespace {
ConsentForm::Dialog& CurrentDialog() {
    static ConsentForm::Dialog dialog;
    return dialog;
}
}  // namespace

void ConsentForm::SetDialog(Dialog dialog) {
    CurrentDialog() = std::move(dialog);
}

void ConsentForm::load() {
    if (loading_ || showing_) return;
    loading_ = true;
    FrameLoopQueue::Post([this] {
        loading_ = false;
        loaded_ = true;
        if (listener_) listener_->onConsentFormLoaded();
    });
}

void ConsentForm::showAsDialog() {
    if (!loaded_ || showing_) return;
    // Set before posting, so a second call in the same frame is refused.
    showing_ = true;
    FrameLoopQueue::Post([this] {
        if (listener_) listener_->onConsentFormOpened();
        if (CurrentDialog())
            CurrentDialog()(*this);
        else
            Choose(ConsentManager::getInstance().getConsent().status);
    });
}

void ConsentForm::Choose(ConsentStatus status) {
    // Only the first choice counts; a later one finds the form closed.
    if (!showing_) return;
    showing_ = false;
    loaded_ = false;
    ConsentManager::getInstance().SetStatus(status);
    const Consent consent{status};
    FrameLoopQueue::Post([this, consent] {
        if (listener_) listener_->onConsentFormClosed(consent);
    });
}

}  // namespace sdk
