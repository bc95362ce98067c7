#include "services/SaveStatusIndicator.h"

#include "core/GameLaunch.h"
#include "platform/locale/Localization.h"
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
    auto& indicator = root.AddComponent<SaveStatusIndicator>();
    indicator.label_ = &label;
    Shown() = &root;
    indicator.Update();
}

void SaveStatusIndicator::Update() {
    if (!ProgressUnsaved()) {
        Shown().reset();
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    const auto& language = locale::Localization::CurrentLanguage();
    if (language_ == language && label_ && !label_->text.empty()) return;
    language_ = language;
    if (label_) label_->text = locale::Localization::Get(kTextKey);
}
