#pragma once

#include <functional>

#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentFormListener.h"

namespace sdk {

// The consent form: loads (answering on the frame loop), shows as a dialog, and reports
// the player's choice when it closes. A closed form must be loaded again before it can be
// shown again.
class ConsentForm {
public:
    // What showing the dialog does; set by the interface layer. Without one the form
    // closes at once and keeps the player's earlier choice.
    using Dialog = std::function<void(ConsentForm&)>;
    static void SetDialog(Dialog dialog);

    explicit ConsentForm(ConsentFormListener* listener) : listener_(listener) {}

    void load();
    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    bool isShowing() const { return showing_; }
    void showAsDialog();
    // The dialog's answer.
    void Choose(ConsentStatus status);

private:
    ConsentFormListener* listener_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace sdk
