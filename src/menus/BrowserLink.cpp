/*
 * Passes the address to the system and, when that fails, shows a localized message if the given
 * object carries a DialogController.
 */
#include "menus/BrowserLink.h"

#include "menus/DialogController.h"
#include "platform/engine/Application.h"
#include "platform/locale/Localization.h"

bool BrowserLink::Open(const std::string& url, engine::GameObject* dialog) {
    if (engine::Application::OpenURL(url)) return true;
    if (auto* controller = dialog ? dialog->GetComponent<DialogController>() : nullptr)
        controller->Show(locale::Localization::Get(kFailedKey), DialogType::Ok);
    return false;
}
