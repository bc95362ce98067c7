#pragma once

#include <functional>
#include <memory>

#include "platform/sdk/AdService.h"
#include "platform/sdk/RewardedVideoListener.h"

namespace sdk {

class RecordingAdService;

// The advertising SDK the game talks to, and its one rewarded-video listener.
class Ads {
public:
    static AdService& Service();
    static void Install(std::unique_ptr<AdService> service);
    static RecordingAdService& UseRecording();

    // Registering replaces the previous listener.
    static void setRewardedVideoCallbacks(RewardedVideoListener* listener);
    static RewardedVideoListener* Listener();
    // Hears every event just before the listener does (a recorder of the game's input);
    // null for none.
    static void SetWitness(RewardedVideoListener* witness);
    // Hands an event to whichever listener is registered when the frame loop gets to it.
    static void Deliver(std::function<void(RewardedVideoListener&)> event);

    // Once per frame: advances the service and runs the callbacks waiting for the frame loop.
    static void Pump();

private:
    friend class RewardedVideoListener;
    static void Forget(RewardedVideoListener* listener);
};

}  // namespace sdk
