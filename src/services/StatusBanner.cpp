#include "services/StatusBanner.h"

#include "core/PlumvaleScenes.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Above the game's interface and the platform's own screens.
constexpr int kSortingOrder = 1100;
constexpr engine::Vec2 kBannerSize{1400, 70};
constexpr float kTopRow = 0.96f;
// The street's top edge holds its tasks, points and pause button and its middle the road, so
// there the banners hang between the two, narrower, and right of the task box (which reaches
// 760 of the 1920 canvas units and, with many tasks, down past them).
constexpr engine::Vec2 kStreetBannerSize{900, 70};
constexpr float kStreetTopRow = 0.8f;
constexpr float kStreetColumn = 0.66f;
constexpr float kRowStep = 0.09f;  // a banner's height and a gap, of the screen's height
constexpr float kFontSize = 34;
constexpr render::Color kBanner{150, 25, 25, 220};
constexpr render::Color kText{255, 255, 255, 255};

}  // namespace

StatusBanner StatusBanner::Create(const char* objectName, int row) {
    auto& root = engine::GameObject::Create(objectName);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.overrideSorting = true;
    root.AddComponent<ui::RectTransform>().Stretch();

    auto& banner = engine::GameObject::Create("Banner", &root);
    const bool street = engine::SceneManager::GetActiveScene().name() ==
                        LoadingScreen::PlumvaleScenes::RecordGameScene;
    const engine::Vec2 size = street ? kStreetBannerSize : kBannerSize;
    const float top = street ? kStreetTopRow : kTopRow;
    banner.AddComponent<ui::RectTransform>().SetAnchor(
        {street ? kStreetColumn : 0.5f, top - kRowStep * static_cast<float>(row)}, size);
    auto& backdrop = banner.AddComponent<ui::Image>();
    backdrop.color = kBanner;
    backdrop.raycastTarget = false;  // the game goes on under it

    auto& text = engine::GameObject::Create("Text", &banner);
    text.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, size);
    auto& label = text.AddComponent<ui::Label>();
    label.fontSize = kFontSize;
    label.color = kText;
    return {root, label};
}
