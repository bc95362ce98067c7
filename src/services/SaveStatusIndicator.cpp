#include "services/SaveStatusIndicator.h"

#include "core/GameLaunch.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Above the game's interface and the platform's own screens.
constexpr int kSortingOrder = 1100;
constexpr engine::Vec2 kBannerSize{1400, 70};
constexpr float kFontSize = 34;
constexpr render::Color kBanner{150, 25, 25, 220};
constexpr render::Color kText{255, 255, 255, 255};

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
    auto& root = engine::GameObject::Create(kObjectName);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.overrideSorting = true;
    root.AddComponent<ui::RectTransform>().Stretch();

    auto& banner = engine::GameObject::Create("Banner", &root);
    banner.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.96f}, kBannerSize);
    auto& backdrop = banner.AddComponent<ui::Image>();
    backdrop.color = kBanner;
    backdrop.raycastTarget = false;  // the game goes on under it

    auto& text = engine::GameObject::Create("Text", &banner);
    text.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, kBannerSize);
    auto& label = text.AddComponent<ui::Label>();
    label.fontSize = kFontSize;
    label.color = kText;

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
