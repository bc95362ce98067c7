/*
 * Keeps the current ad service and two listener slots in function-local statics, and carries ad
 * events to those listeners. Deliver queues an event; once per frame Pump updates the service and
 * drains the queue, where the witness hears the event before the registered listener. A listener's
 * destructor empties any slot that still points at it, so a queued event cannot reach a destroyed
 * object.
 */
#include "platform/sdk/Ads.h"

#include "platform/engine/World.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/RecordingAdService.h"

namespace sdk {

namespace {
std::unique_ptr<AdService>& Current() {
    static std::unique_ptr<AdService> service = std::make_unique<RecordingAdService>();
    return service;
}
RewardedVideoListener*& Registered() {
    static RewardedVideoListener* listener = nullptr;
    return listener;
}
RewardedVideoListener*& Witness() {
    static RewardedVideoListener* witness = nullptr;
    return witness;
}
}  // namespace

RewardedVideoListener::~RewardedVideoListener() {
    Ads::Forget(this);
}

AdService& Ads::Service() {
    return *Current();
}

void Ads::Install(std::unique_ptr<AdService> service) {
    // A null service is ignored, so Service() always has one to dereference.
    if (service) Current() = std::move(service);
}

RecordingAdService& Ads::UseRecording() {
    auto recording = std::make_unique<RecordingAdService>();
    // Taken before the move empties the pointer; the reference lasts until another service is
    // installed.
    RecordingAdService& ref = *recording;
    Current() = std::move(recording);
    return ref;
}

void Ads::setRewardedVideoCallbacks(RewardedVideoListener* listener) {
    Registered() = listener;
}

RewardedVideoListener* Ads::Listener() {
    return Registered();
}

void Ads::SetWitness(RewardedVideoListener* witness) {
    Witness() = witness;
}

void Ads::Forget(RewardedVideoListener* listener) {
    if (Registered() == listener) Registered() = nullptr;
    if (Witness() == listener) Witness() = nullptr;
}

void Ads::Deliver(std::function<void(RewardedVideoListener&)> event) {
    FrameLoopQueue::Post([event = std::move(event)] {
        if (RewardedVideoListener* witness = Witness()) event(*witness);
        if (RewardedVideoListener* listener = Registered()) event(*listener);
    });
}

void Ads::Pump() {
    // Update runs before Drain so that events it delivers go out in the same frame.
    Service().Update(engine::World::RealClock());
    FrameLoopQueue::Drain();
}

}  // namespace sdk
