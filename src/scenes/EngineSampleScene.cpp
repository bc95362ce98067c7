#include "scenes/EngineSampleScene.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace scenes {

namespace {

constexpr float kRoadEnd = 10.0f;

// Drives along x at its own speed and comes back in from the left.
class SampleMover : public engine::Component {
public:
    float speed = 2.0f;

protected:
    void Update() override {
        auto& t = transform();
        t.localPosition.x += speed * engine::Time::deltaTime;
        if (t.localPosition.x > kRoadEnd) t.localPosition.x = -kRoadEnd;
    }
};

engine::Routine BlinkForever(engine::GameObject& lamp, int& blinks) {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(0.5);
        lamp.SetActive(!lamp.activeSelf());
        ++blinks;
    }
}

// Blinks its lamp child on real time, so it keeps blinking while the game is paused.
class SampleLamp : public engine::Component {
public:
    int blinks = 0;

protected:
    void Start() override {
        if (auto* light = gameObject().Find("Light")) StartRoutine(BlinkForever(*light, blinks));
    }
};

// Sends out a car every second of game time, up to a limit.
class SampleDepot : public engine::Component {
public:
    int maxCars = 8;

protected:
    void Start() override {
        InvokeRepeating(
            "SendCar", [this] { SendCar(); }, 0.5f, 1.0f);
    }

private:
    void SendCar() {
        static const engine::ObjectTemplate car("Car", [](engine::GameObject& root) {
            root.AddComponent<SampleMover>().speed = engine::Random::Range(1.5f, 4.0f);
            engine::GameObject::Create("Body", &root);
        });
        const float lane = (sent_ % 2 == 0) ? -1.0f : 0.0f;
        engine::GameObject::Instantiate(car, {-kRoadEnd, lane}, 0, &gameObject());
        ++sent_;
        engine::Log::Info(
            fmt::format("EngineSample: car {} sent out at {:.1f} s", sent_, engine::Time::time));
        if (sent_ >= maxCars) CancelInvoke("SendCar");
    }
    int sent_ = 0;
};

}  // namespace

void BuildEngineSampleScene(engine::Scene&) {
    auto& lamp = engine::GameObject::Create("Lamp");
    lamp.transform.localPosition = {0, 2};
    engine::GameObject::Create("Light", &lamp);
    lamp.AddComponent<SampleLamp>();

    engine::GameObject::Create("Depot").AddComponent<SampleDepot>();
}

}  // namespace scenes
