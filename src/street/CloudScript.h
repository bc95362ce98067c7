#pragma once

#include "platform/engine/Component.h"

// Drifts a decorative cloud to and fro across the sky on game time. It moves and turns in
// its parent's space, which is the world for a cloud at the scene root; the scenery hangs its
// clouds under a scaled "Sky" object so that these numbers give a slow drift on screen. With
// reduced motion the cloud stays where it was placed.
class CloudScript : public engine::Component {
public:
    static constexpr float kSpeed = 40;        // units per second along its own x axis
    static constexpr float kTurnRight = 2000;  // x at which a cloud moving right turns left
    static constexpr float kTurnLeft = -1000;  // x at which a cloud moving left turns right

    bool movingLeft() const { return isBack; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool isBack = false;
    bool still_ = false;
};
