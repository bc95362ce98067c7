#pragma once

#include <memory>

#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/RecordingAnalytics.h"

namespace sdk {

// The analytics the game reports to. Starts as a recording one; the app installs the file
// one. Install before any other thread can send.
class Analytics {
public:
    static AnalyticsSink& Sink();
    static void Install(std::shared_ptr<AnalyticsSink> sink);
    static RecordingAnalytics& UseRecording();
};

}  // namespace sdk
