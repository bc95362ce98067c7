// The gallery as the software renderer draws it, with each control used once, against
// the stored picture (tolerance 2 per channel). GS_UPDATE_PICTURES=1 stores a new one.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateContent.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiComponents.h"
#include "scenes/GalleryScene.h"
#include "services/ServiceComponents.h"
#include "street/StreetComponents.h"
#include "support/FreshStreetGame.h"

namespace {

namespace fs = std::filesystem;

// Draws the gallery scene off screen after working its controls and compares the result pixel by
// pixel with a picture kept in the source tree. The fixture registers the component types, loads
// the templates and registers the scene; the test then steps a fixed number of frames, checks the
// controls' state and renders. Depending on an environment variable the picture is either stored
// as the new reference or compared with the old one. On a mismatch the drawn picture is saved in
// the working directory.
fs::path StoredPicture() {
    return fs::path(GS_CONTENT_DIR).parent_path() / "tests/app/pictures/Gallery.png";
}

// largest is kept for all pixels, including those within the tolerance, so a failure message can
// tell a slight shift in colour from a wrong picture.
struct Difference {
    long pixels = 0;  // beyond the tolerance
    int largest = 0;
};

// Both surfaces must have the same size and four bytes per pixel, since the loops take their
// bounds from the first one only. The first three bytes of a pixel are compared and the fourth is
// ignored. A pixel counts once by its worst channel: differences of 1, 0 and 3 with a tolerance of
// 2 make one pixel and a largest of 3.
Difference Compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, the length of a row in bytes, which may be more than four times
        // the width; each surface has its own.
        const auto* ra =
            static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rb =
            static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(ra[x + c] - rb[x + c]));
            d.largest = std::max(d.largest, worst);
            if (worst > tolerance) ++d.pixels;
        }
    }
    return d;
}

class GalleryPicture : public testsupport::FreshStreetGame {
protected:
    void SetUp() override {
        FreshStreetGame::SetUp();
        engine::AssetRegistry::Clear();
        // Component types are registered before the templates that use them are loaded; a type
        // left out would show up as a load error below.
        render::RenderComponents::Register();
        ui::UiComponents::Register();
        // The content folder holds the street's and the services' templates too.
        ServiceComponents::Register();
        StreetComponents::Register();
        const auto loaded = render::TemplateContent::Load(render::TemplateContent::DefaultDir());
        ASSERT_EQ(loaded.errors, 0);
        engine::SceneManager::Register("Gallery", 101, scenes::BuildGalleryScene);
    }
    void TearDown() override {
        engine::AssetRegistry::Clear();
        FreshStreetGame::TearDown();
    }
};

TEST_F(GalleryPicture, LooksLikeTheStoredPicture) {
    auto picture = backend::OffscreenBackend::Open(1280, 720);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(engine::SceneManager::Open("Gallery"));
    auto& scene = engine::SceneManager::GetActiveScene();
    StepFrames(20);

    // Each control at work: the button pressed once, the outline switched on with its key,
    // a language chosen from code.
    ASSERT_TRUE(ui::EventSystem::Click(*scene.FindObject("Press Button")));
    ui::EventSystem::KeyDown(ui::Key::S);
    ui::EventSystem::KeyUp(ui::Key::S);
    scene.FindObject("Language Dropdown")->GetComponent<ui::Dropdown>()->SetValue(8);
    // The frame counts are part of the picture: anything still moving stands elsewhere after a
    // different number of steps, so changing them can call for a new stored picture.
    StepFrames(130);
    // These checks come before the pixels so that a control that didn't react is named, instead of
    // showing up only as a count of differing pixels.
    EXPECT_EQ(scene.FindObject("Click Count")->GetComponent<ui::Label>()->text, "pressed 1 time");
    EXPECT_EQ(scene.FindObject("Chosen")->GetComponent<ui::Label>()->text, "chosen: 日本語");
    EXPECT_TRUE(scene.FindObject("Walker")->GetComponent<render::OutlineHighlight>()->enabled());
    EXPECT_FALSE(engine::Log::Contains("Gallery layout", engine::LogLevel::Error));

    picture->RenderNow();
    // Only the variable's presence matters, so setting it to 0 also stores a picture. The skip
    // leaves the test here, and a new picture is never reported as a passed comparison with
    // itself.
    if (std::getenv("GS_UPDATE_PICTURES")) {
        ASSERT_TRUE(picture->SavePng(StoredPicture()));
        GTEST_SKIP() << "stored a new picture at " << StoredPicture();
    }
    SDL_Surface* loaded = IMG_Load(StoredPicture().string().c_str());
    ASSERT_TRUE(loaded) << "no stored picture at " << StoredPicture() << ": " << IMG_GetError();
    // Converted to the drawn surface's pixel format, because Compare matches bytes by position and
    // a different channel order would make equal colours differ.
    SDL_Surface* stored = SDL_ConvertSurfaceFormat(loaded, picture->surface()->format->format, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(stored);
    // Compare would read past the smaller surface if the sizes differed, so these two checks must
    // end the test first.
    ASSERT_EQ(stored->w, picture->surface()->w);
    ASSERT_EQ(stored->h, picture->surface()->h);
    const Difference d = Compare(stored, picture->surface(), 2);
    SDL_FreeSurface(stored);
    if (d.pixels > 0) picture->SavePng(fs::current_path() / "Gallery.actual.png");
    EXPECT_EQ(d.pixels, 0) << "pixels differ by up to " << d.largest
                           << "; see Gallery.actual.png in " << fs::current_path();
}

}  // namespace
