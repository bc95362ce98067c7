#pragma once

#include <functional>
#include <optional>

#include "platform/sdk/ReferrerDetails.h"
#include "platform/sdk/SdkSettings.h"

namespace sdk {

// The store's install-referrer service. On the desktop it answers that the game was not
// installed from a store, or the values a setting gives. The answer comes from another
// thread, as on the device.
class InstallReferrer {
public:
    using Callback = std::function<void(const ReferrerDetails&)>;

    static constexpr const char* kNotFromAStore = "The game was not installed from a store";

    static void Configure(std::optional<ReferrerSetting> setting);
    static void GetReferrerDetails(Callback callback);
    // The answer the configured service gives.
    static ReferrerDetails Answer();
    // Waits for every answer still on its way (exit, tests).
    static void JoinAll();
};

}  // namespace sdk
