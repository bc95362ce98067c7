#pragma once

#include "platform/engine/Scene.h"

namespace scenes {

// A small street of moving boxes that shows the frame loop at work: movers updated every
// frame, a routine that blinks a lamp on real time, a repeated method that sends out cars.
void BuildEngineSampleScene(engine::Scene& scene);

}  // namespace scenes
