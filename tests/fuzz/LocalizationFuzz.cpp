// The localisation sheet: any sheet loads or is refused with a line, and every text of it
// can then be shown and formatted in every language without a crash or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using locale::Localization;
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    Localization::Reset();
    if (!Localization::LoadText(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    for (const auto& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const auto& key : Localization::Keys()) {
            (void)Localization::Get(key);
            (void)Localization::Format(key, 12, "text", 3.5);
        }
    }
    return 0;
}
