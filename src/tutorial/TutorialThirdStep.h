#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Vec.h"
#include "tutorial/TutorialMessageStep.h"

// The third step brings its own car: it drives in, stands still from x = -3 until the fart
// button is clicked, then drives on; the step ends on the frame after it has left.
class TutorialThirdStep : public TutorialMessageStep {
public:
    static constexpr float kBarCap = 80;
    static constexpr float kDrainPerSecond = 15;
    static constexpr float kCarSpeed = 7;
    static constexpr float kStopX = -3;
    static constexpr const char* kCarSound = "taxi_yellow";
    static constexpr const char* kFrontLaneLayer = "Second Layer Vehicles";

    std::shared_ptr<const engine::ObjectTemplate> car;
    engine::Vec3 startPos;
    engine::Vec3 endPos;

    TutorialThirdStep() { timeForWaitBeforeShowMessageBox = 2.5f; }

    bool InitStep() override { return RegisterHidden(); }
    void StartStep() override;
    void StopStep() override;
    void ReduceFartProgressBar();
    void FartPressed();
    void AddCarToLocation(int vehicleLane);
    void UpdateVehiclePosition(const engine::Ref<engine::GameObject>& vehicle);

    engine::GameObject* vehicle() const { return vehicleObject.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnMessageSequenceStart() override;
    void OnMessageRemoved() override;

private:
    engine::Ref<engine::GameObject> vehicleObject;
    bool isContinue = false;
    bool isEnd = false;
    bool isPlaySoundAgain = false;
};
