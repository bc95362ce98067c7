// The reduced-motion option, effect by effect: each is measured in a street game with the
// option off (it moves) and on (it stands still, or for the fart clouds, is much smaller),
// while the game itself goes on as ever.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "StreetSceneFixture.h"
#include "core/AccessibilityOptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/CloudScript.h"

namespace {

// Measures visual effects in a street game with the reduced-motion option off and on, and compares
// the two. Each table entry plays one effect and returns a single number for it, so one loop can
// judge panels, clouds, animations, steam, the button's ring and the fart cloud alike. Play starts
// a fresh game with the option set before the scene is built, and TearDown must end that game
// before the next begins. The helpers find the scenery's components in the built location, and a
// second test checks that pausing and traffic still work with the option on.
std::vector<engine::GameObject*> Scenery() {
    const auto& built = StreetGame::state.locationController;
    std::vector<engine::GameObject*> parts;
    // A part that was not built is skipped. The raw pointers own nothing and are good only while
    // the street's state keeps the parts, so they must not be kept past TearDown.
    for (const auto& part : {built.builtBackground, built.builtRoad, built.builtSidewalk})
        if (part) parts.push_back(part.get());
    return parts;
}

template <class T>
std::vector<T*> InScenery() {
    // The search is done afresh at each call, because every new game builds new scenery.
    std::vector<T*> found;
    for (engine::GameObject* part : Scenery()) {
        const auto more = part->GetComponentsInChildren<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Only x and y count, so a change of depth is not taken for movement: from {0, 0, 0} to {3, 4, 9}
// is 5.
float Distance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

class ReducedMotionTest : public StreetSceneTest {
protected:
    // SetUp is called here besides googletest's own call, so one test can play several games from
    // a fresh launch. The option has to be set before StartGame for the scene to start with it.
    void Play(bool reduced) {
        SetUp();
        AccessibilityOptions::SetReducedMotion(reduced);
        StartGame(::GameType::Record, 0, 0);  // New York: clouds, neon, steam, traffic light
    }
    // Frames until the object shows, at most `frames`.
    static void StepUntilShown(const std::string& path, int frames) {
        // Running out of frames is not reported here; the caller's measurement then simply sees
        // the object as it is.
        for (int i = 0; i < frames && !Shown(path); ++i) Step();
    }
};

TEST_F(ReducedMotionTest, EachLargeMovementIsLeftOutWithTheOption) {
    struct Effect {
        const char* name;
        // Plays the effect and returns how much it moved (or, for the fart clouds, covered).
        std::function<float()> measure;
        // The share of that left with reduced motion: 0 for what must stand still.
        float reducedShare;
    };
    // The lambdas capture no fixture object, so they can use only its static helpers. As they
    // return a float, they check with EXPECT, since ASSERT needs a void function.
    const Effect effects[] = {
        {"the pause panel slides in",
         [] {
             EXPECT_TRUE(Click("PauseButton"));
             Step();
             // The panel rests at local zero, so its distance from there is what it still has to
             // slide. It is read one frame after the click; a later reading would find the slide
             // finished and give 0 in both runs.
             return Distance(Object("PausePanel/Body").transform.localPosition, {0, 0, 0});
         },
         0},
        {"the lose panel slides in",
         [] {
             FartController::FartProgress = 100;
             Step(2);
             // The panel comes up some time after the loss, so this waits up to 240 frames but
             // stops at the first one that shows it, while the slide is still under way.
             StepUntilShown("LosePanel", 60 * 4);
             Step();
             return Distance(Object("LosePanel/Body").transform.localPosition, {0, 0, 0});
         },
         0},
        {"the clouds drift",
         [] {
             const auto clouds = InScenery<CloudScript>();
             EXPECT_FALSE(clouds.empty());
             // The positions are copied before the wait, since the clouds change their own
             // transforms as they drift.
             std::vector<engine::Vec3> start;
             for (auto* c : clouds) start.push_back(c->transform().localPosition);
             StepSeconds(2);
             float moved = 0;
             for (std::size_t i = 0; i < clouds.size(); ++i)
                 moved += Distance(clouds[i]->transform().localPosition, start[i]);
             return moved;
         },
         0},
        {"the scenery's animations run (neon sign, traffic light)",
         [] {
             const auto skeletons = InScenery<render::SkeletonAnimation>();
             EXPECT_FALSE(skeletons.empty());
             // Adds up the playing time of the skeletons' current animations. One without a state
             // adds nothing, and if all stand still the sum is the same before and after.
             auto clock = [&skeletons] {
                 float sum = 0;
                 for (auto* s : skeletons)
                     if (auto state = s->animation().lastAnimationState())
                         sum += state->currentTime();
                 return sum;
             };
             const float start = clock();
             StepSeconds(2);
             return std::fabs(clock() - start);
         },
         0},
        {"the road's steam rises",
         [] {
             // Steam is judged by the particles alive after two seconds, so a single one is
             // already above the 0.5 the loop asks for.
             StepSeconds(2);
             float particles = 0;
             for (auto* p : InScenery<render::ParticleSystem>())
                 particles += static_cast<float>(p->particleCount());
             return particles;
         },
         0},
        {"the fart button's ring turns",
         [] {
             engine::GameObject& ring = Object("FartPanel/FartButton/DynamicCircle");
             const float start = ring.transform.rotation();
             StepSeconds(1);
             return std::fabs(ring.transform.rotation() - start);
         },
         0},
        {"the fart cloud spreads",
         [] {
             ParkMover(GameData::Vehicles::Bus);
             FartController::FartProgress = 90;
             EXPECT_TRUE(Press("FartPanel/FartButton"));
             StepSeconds(1.5);
             // The screen it covers: every puff's size squared.
             float area = 0;
             auto& effect = StreetGame::state.mainCharacterController.fartEffect;
             EXPECT_TRUE(effect);
             if (effect)
                 for (auto* p :
                      effect->gameObject().GetComponentsInChildren<render::ParticleSystem>())
                     for (const auto& particle : p->particles()) {
                         // As drawn: a puff grows over its life.
                         const float life = particle.age / particle.lifetime;
                         // A puff's size factor goes from 1 at birth to sizeOverLifetimeEnd at the
                         // end of its life. With size 2, an end factor of 3 and half its life gone
                         // it is drawn at 2 * (1 + 2 * 0.5) = 4 and adds 16.
                         const float size =
                             particle.size * (1 + (p->main.sizeOverLifetimeEnd - 1) * life);
                         area += size * size;
                     }
             return area;
         },
         0.35f},
    };
    // Each effect is played twice in separate games, first without the option to get the reference
    // value.
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.name);
        Play(false);
        const float normal = e.measure();
        TearDown();
        Play(true);
        const float reduced = e.measure();
        // Without this check an effect that never started would pass, because it would measure 0
        // with the option as well.
        EXPECT_GT(normal, 0.5f) << "without the option it moves";
        // A share of 0 asks for stillness within a small tolerance. Otherwise the share scales the
        // normal value: at 0.35, a normal area of 100 needs a reduced one below 35.
        if (e.reducedShare == 0)
            EXPECT_NEAR(reduced, 0, 1e-4f);
        else
            EXPECT_LT(reduced, normal * e.reducedShare) << reduced << " of " << normal;
        // Only winning is ruled out, because the lose panel's entry loses its game on purpose.
        EXPECT_FALSE(Game().won());
        TearDown();
    }
}

TEST_F(ReducedMotionTest, ThePanelsStillWorkAndTheGameStillPlays) {
    Play(true);
    ASSERT_TRUE(Click("PauseButton"));
    Step();
    EXPECT_EQ(engine::Time::timeScale, 0);
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    // Resume is given 1.1 seconds of frames before the checks, since the panel need not be gone on
    // the frame of the click.
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    // The road movers drive on: they are the game, not decoration.
    Get<VehicleController>("VehicleController").AddCarToFirstLane();
    Step();
    // Asserted rather than expected, because back() on an empty container is undefined.
    ASSERT_FALSE(VehicleController::vehicles.empty());
    engine::GameObject* bus = VehicleController::vehicles.back()->vehicleObject();
    const engine::Vec3 start = bus->transform.position();
    StepSeconds(0.5);
    // In half a second the bus must cover more than 0.1 units, so even a slow vehicle passes but a
    // standing one does not.
    EXPECT_GT(Distance(bus->transform.position(), start), 0.1f);
}
