// A location's scenery is alive: with the street empty, the clouds and the interface hidden,
// two pictures of its background, road and pavement half a second apart differ in more than
// a few pixels (a turning windmill, smoke, blinking signs). With GS_STREET_PICTURES set to a
// folder, the pictures are also written there to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/Camera.h"
#include "scenes/StreetSceneFixture.h"

namespace {

struct Place {
    const char* name;
    int chapter;
};
constexpr Place kPlaces[] = {{"NewYork", 0}, {"Dakar", 1}, {"Village", 3}, {"Nostalgia", 4}};

constexpr int kWidth = 640, kHeight = 360;
// About a hand's breadth of the picture: a blinking lamp alone would not reach it.
constexpr long kAlive = 400;

using Picture = std::vector<SDL_Color>;

}  // namespace

class LocationSceneryMotion : public StreetSceneTest {
protected:
    // Hides everything but the camera and the three scenery objects, and their clouds.
    static void KeepOnlyTheScenery() {
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        const engine::GameObject* scenery[] = {LocationController::BuiltBackground(),
                                               LocationController::BuiltRoad(),
                                               LocationController::BuiltSidewalk()};
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            engine::GameObject* root = scene.GetRoot(i);
            const bool kept =
                std::find(std::begin(scenery), std::end(scenery), root) != std::end(scenery) ||
                root->GetComponentInChildren<render::Camera>();
            if (!kept) root->SetActive(false);
        }
        if (engine::GameObject* sky = LocationController::BuiltBackground()->Find("Sky"))
            sky->SetActive(false);
    }

    Picture Take(const std::string& name) {
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_STREET_PICTURES"))
            picture_->SavePng(std::filesystem::path(folder) / (name + ".png"));
        Picture pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(picture_->PixelAt(x, y));
        return pixels;
    }

    static long Differing(const Picture& a, const Picture& b) {
        long count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int d =
                std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
            if (d > 30) ++count;
        }
        return count;
    }

    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(LocationSceneryMotion, EveryDrawnLocationMovesBetweenTwoPicturesHalfASecondApart) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        SetUp();
        picture_ = backend::OffscreenBackend::Open(kWidth, kHeight);
        ASSERT_TRUE(picture_);
        StartGame(::GameType::Record, place.chapter, 0);
        KeepOnlyTheScenery();
        StepSeconds(1);
        const Picture first = Take(std::string(place.name) + "-scenery-a");
        StepSeconds(0.5);
        const Picture second = Take(std::string(place.name) + "-scenery-b");
        EXPECT_GT(Differing(first, second), kAlive);
        TearDown();
    }
}
