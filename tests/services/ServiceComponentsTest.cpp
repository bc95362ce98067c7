// Content templates can place the utility components and point them at their objects.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateLoader.h"
#include "platform/ui/UiComponents.h"
#include "services/ParticlesContainer.h"
#include "services/ServiceComponents.h"
#include "services/StringToUpperCase.h"
#include "services/TweenUIMove.h"
#include "support/FreshGame.h"

namespace {

class ServiceComponentsTest : public testsupport::FreshGame {
protected:
    // The template below names its component types as strings, so all three sets have to be
    // registered before Parse meets them.
    void SetUp() override {
        FreshGame::SetUp();
        render::RenderComponents::Register();
        ui::UiComponents::Register();
        ServiceComponents::Register();
    }
};

TEST_F(ServiceComponentsTest, ATemplateWiresEachComponentToItsObjects) {
    // Sparks and Panel are named by components that stand before them in the record, so the wiring
    // must not depend on the children being listed first.
    const auto record = nlohmann::json::parse(R"({
        "components": [
            {"type": "ParticleSystem"},
            {"type": "ParticlesContainer", "particleSystems": ["", "Sparks"]},
            {"type": "TweenUIMove", "obj": "Panel",
             "ways": [{"name": "show", "way": [[0, 0, -100], [0.2, 0, 0]]}]}],
        "children": [
            {"name": "Sparks", "components": [{"type": "ParticleSystem"}]},
            {"name": "Panel", "children": [
                {"name": "Title", "components": [{"type": "Label", "text": "Settings"},
                                                  {"type": "StringToUpperCase", "text": ""}]}]}]})");
    const auto effect = render::TemplateLoader::Parse("Effect", record, "test");
    auto& root = engine::GameObject::Instantiate(*effect);
    EXPECT_EQ(root.GetComponent<ParticlesContainer>()->GetParticles().size(), 2u);
    auto& tween = *root.GetComponent<TweenUIMove>();
    ASSERT_EQ(tween.Ways.size(), 1u);
    // A point is its time followed by its position: [0.2, 0, 0] means the place (0, 0) at 0.2 s.
    EXPECT_EQ(tween.Ways[0].way[1].time, 0.2f);
    tween.Show();
    // These 0.6 s outlast the path of 0.2 s, so the panel must rest exactly on the last point.
    // They also give the title's component time to start.
    StepFrames(30, 0.02);
    EXPECT_EQ(root.Find("Panel")->transform.localPosition, engine::Vec3(0, 0, 0));
    EXPECT_EQ(root.Find("Panel/Title")->GetComponent<ui::Label>()->text, "SETTINGS");
}

TEST_F(ServiceComponentsTest, APointThatIsNotTimeAndPositionIsAContentError) {
    // The point has two numbers where a time, x and y are needed. Parse itself has to throw,
    // before any object is made from the template.
    const auto record = nlohmann::json::parse(
        R"({"components": [{"type": "TweenUIMove", "ways": [{"name": "show", "way": [[0, 1]]}]}]})");
    EXPECT_ANY_THROW(render::TemplateLoader::Parse("Broken", record, "test"));
}

}  // namespace
