#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/AdService.h"
#include "platform/sdk/SdkSettings.h"

namespace sdk {

// The advertising SDK on this machine. A rewarded video is ready after a load of
// `adLoadSeconds` that finds one with the chance `adFillRate`; a failed load is tried again
// while automatic caching is on. A video plays for `adVideoSeconds` of real time behind a
// full-screen overlay with a countdown and a close button: watched to the end it closes by
// itself as finished; closed before, it reports not finished.
class LocalAdService final : public AdService {
public:
    // Shows (true) or removes (false) the overlay; set by the interface layer.
    using Overlay = std::function<void(bool show)>;

    explicit LocalAdService(const SdkSettings& settings);

    void setTesting(bool testing) override { testing_ = testing; }
    void setLogLevel(AdLogLevel level) override { logLevel_ = level; }
    void disableLocationPermissionCheck() override {}
    void disableWriteExternalStoragePermissionCheck() override {}
    void setAutoCache(int adTypes, bool autoCache) override;
    void setChildDirectedTreatment(bool childDirected) override { childDirected_ = childDirected; }
    void initialize(const std::string& appKey, int adTypes, bool hasConsent) override;
    void updateConsent(const Consent& consent) override { consent_ = consent; }
    bool isLoaded(int adType) const override;
    bool show(int adType, const std::string& placement) override;
    void Update(double realClock) override;

    // The overlay's controls.
    bool IsShowing() const { return state_ == State::Showing; }
    double SecondsLeft() const;
    void CloseVideo();
    void ClickVideo();
    void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

private:
    enum class State { Idle, WaitingToLoad, Loading, Loaded, Showing };

    void Say(const std::string& line) const;
    void RequestLoad();
    void FinishShow(bool finished);
    double Draw();

    SdkSettings settings_;
    State state_ = State::Idle;
    bool initialized_ = false;
    bool autoCache_ = false;
    bool testing_ = false;
    bool childDirected_ = false;
    AdLogLevel logLevel_ = AdLogLevel::none;
    Consent consent_;
    double now_ = 0;
    double since_ = 0;  // when the load or the video began
    std::uint32_t random_;
    Overlay overlay_;
};

}  // namespace sdk
