/*
 * Keeps one banner up while the preferences store reports unsaved progress: Pump creates it, and
 * the component it carries checks the same flag in Update and destroys its own object.
 */
#include "services/SaveStatusIndicator.h"

#include "core/GameLaunch.h"
#include "platform/prefs/Preferences.h"
#include "services/StatusBanner.h"

namespace {

bool ProgressUnsaved() {
    return prefs::Preferences::Store().IsProgressUnsaved();
}

}  // namespace

engine::Ref<engine::GameObject>& SaveStatusIndicator::Shown() {
    return GameLaunch::state.saveStatusIndicator.shown;
}

engine::GameObject* SaveStatusIndicator::Current() {
    return Shown().get();
}

void SaveStatusIndicator::Pump() {
    if (Shown() || !ProgressUnsaved()) return;
    auto [root, label] = StatusBanner::Create(kObjectName, /*row=*/0);
    label.SetTextKey(kTextKey);
    root.AddComponent<SaveStatusIndicator>();
    Shown() = &root;
}

void SaveStatusIndicator::Update() {
    if (!ProgressUnsaved()) {
        // Emptied along with the banner, so a later Pump can create a new one.
        Shown().reset();
        engine::GameObject::Destroy(&gameObject());
    }
}
