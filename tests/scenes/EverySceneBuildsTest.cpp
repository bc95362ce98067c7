// Every registered scene built on the real content: a layout object that a builder wires
// and the layout lacks (renamed or moved) shows as a log line, which fails here.
#include <string>

#include "StreetSceneFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

class EverySceneBuildsTest : public StreetSceneTest {};

TEST_F(EverySceneBuildsTest, FindsEveryObjectItsBuilderWires) {
    const auto names = engine::SceneManager::RegisteredNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::Log::ClearCapture();
        ASSERT_TRUE(engine::SceneManager::Open(name));
        Step(3);
        for (const auto& line : engine::Log::Captured()) {
            const bool missing = line.text.find("Layout \"") != std::string::npos &&
                                 (line.text.find("has no object") != std::string::npos ||
                                  line.text.find("lacks the component") != std::string::npos);
            EXPECT_FALSE(missing) << line.text;
            EXPECT_EQ(line.text.find("is not in the content"), std::string::npos) << line.text;
        }
    }
}
