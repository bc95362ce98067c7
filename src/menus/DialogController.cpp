/*
 * Opens one dialog at a time and hands its answer to a callback that runs at most once for each
 * Show. Show sets the buttons, the text and the action; Finish closes the dialog and then calls
 * the action, while Hide alone closes it without calling anything.
 */
#include "menus/DialogController.h"

#include "core/ArgumentOutOfRange.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"

void DialogController::SetButtonText(engine::GameObject* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->GetComponentInChildren<ui::Label>(true)) label->SetText(text);
}

void DialogController::Show(const std::string& text, DialogType type, Action act,
                            std::optional<std::string> yesStr, std::optional<std::string> noStr) {
    if (shown_) return;
    // A button keeps its last text when none is given, so texts set by one Show carry over to the
    // next.
    if (yesStr) SetButtonText(yes.get(), *yesStr);
    if (noStr) SetButtonText(no.get(), *noStr);
    shown_ = true;
    SoundManagerController::ClickUiSound();
    Vibration::VibrationController::UiVibration();
    gameObject().SetActive(true);
    switch (type) {
        case DialogType::Ok:
            if (yes) yes->SetActive(false);
            if (no) no->SetActive(false);
            if (ok) ok->SetActive(true);
            break;
        case DialogType::YesNo:
            if (yes) yes->SetActive(true);
            if (no) no->SetActive(true);
            if (ok) ok->SetActive(false);
            break;
        default:
            throw ArgumentOutOfRange("type", static_cast<std::int64_t>(type), 2);
    }
    if (message) message->SetText(text);
    Ready = true;
    finishAction = std::move(act);
}

void DialogController::Hide() {
    if (!shown_) return;
    SoundManagerController::ClickUiSound();
    Vibration::VibrationController::UiVibration();
    shown_ = false;
    gameObject().SetActive(false);
}

void DialogController::Finish(bool arg) {
    // Ready stays true after the first completed Show. A second press is stopped by the emptied
    // action instead.
    if (!Ready) return;
    Hide();
    // Taken out first: the action may open the dialog again with an action of its own.
    Action action = std::move(finishAction);
    finishAction = {};
    if (action) action(arg);
}
