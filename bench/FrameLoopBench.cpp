// Cost of the frame loop itself: 200 objects, 100 components with Update, 50 routines
// waiting (half on game time, half on a condition tested every frame).
#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

class Drifter : public engine::Component {
protected:
    void Update() override { transform().localPosition.x += engine::Time::deltaTime; }
};

class Waiter : public engine::Component {};

engine::Routine WaitLong() {
    co_await engine::WaitForSeconds(1e9);
}
engine::Routine WaitForFlag(const bool& flag) {
    co_await engine::WaitUntil([&flag] { return flag; });
}

void BM_FrameLoop(benchmark::State& state) {
    engine::World::Reset();
    static bool never = false;
    for (int i = 0; i < 200; ++i) {
        auto& object = engine::GameObject::Create("object");
        if (i < 100) object.AddComponent<Drifter>();
        if (i < 50) {
            auto& waiter = object.AddComponent<Waiter>();
            waiter.StartRoutine(i % 2 == 0 ? WaitLong() : WaitForFlag(never));
        }
    }
    engine::World::Step(1.0 / 60.0);  // Start everything outside the measurement
    for (auto _ : state) engine::World::Step(1.0 / 60.0);
    engine::World::Reset();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
