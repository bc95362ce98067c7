#include "platform/sdk/Analytics.h"

#include <atomic>

namespace sdk {

namespace {
// Shared so that a thread still sending keeps the sink it started with alive.
std::shared_ptr<AnalyticsSink>& Current() {
    static std::shared_ptr<AnalyticsSink> sink = std::make_shared<RecordingAnalytics>();
    return sink;
}
}  // namespace

AnalyticsSink& Analytics::Sink() {
    return *std::atomic_load(&Current());
}

void Analytics::Install(std::shared_ptr<AnalyticsSink> sink) {
    if (sink) std::atomic_store(&Current(), std::move(sink));
}

RecordingAnalytics& Analytics::UseRecording() {
    auto recording = std::make_shared<RecordingAnalytics>();
    RecordingAnalytics& ref = *recording;
    std::atomic_store(&Current(), std::shared_ptr<AnalyticsSink>(std::move(recording)));
    return ref;
}

}  // namespace sdk
