#include "scenes/SceneContent.h"

#include "platform/locale/Localization.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateContent.h"
#include "platform/ui/UiComponents.h"
#include "services/ServiceComponents.h"
#include "street/StreetComponents.h"

namespace scenes {

bool SceneContent::Load(const std::filesystem::path& contentDir, bool spritesOnDemand) {
    // Registering again replaces a kind with itself, so a second load (tests) is harmless.
    render::RenderComponents::Register();
    ui::UiComponents::Register();
    ServiceComponents::Register();
    StreetComponents::Register();
    const auto summary = render::TemplateContent::Load(contentDir, spritesOnDemand);
    const bool texts = locale::Localization::Load(contentDir / "Localization.csv");
    return summary.errors == 0 && texts;
}

}  // namespace scenes
