// A file, frame or font asked for by an empty name says so in its log line, instead of a line
// that reads as if a word were missing ("Plist  not read").
#include <functional>

#include "SceneTestSupport.h"
#include "engine/cache/FontCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Plist.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

struct EmptyNameCase {
    const char* name;
    std::function<void()> ask;
};

class EmptyNameLogTest : public SceneTest, public ::testing::WithParamInterface<EmptyNameCase> {};

TEST_P(EmptyNameLogTest, TheLineSaysTheNameWasEmpty) {
    GetParam().ask();
    ASSERT_FALSE(logs.empty());
    for (const std::string& line : logs) {
        EXPECT_NE(line.find("(no name)"), std::string::npos) << line;
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EmptyNameLogTest,
    ::testing::Values(
        EmptyNameCase{"PlistFile", [] { plist::readFile(""); }},
        EmptyNameCase{"PlistText", [] { plist::parse("<plist><array/></plist>", ""); }},
        EmptyNameCase{"Image", [] { TextureCache::instance().addImage(""); }},
        EmptyNameCase{"FrameList",
                      [] { SpriteFrameCache::instance().addFramesFromFile("", "units.png"); }},
        EmptyNameCase{"Frame", [] { RefPtr<Sprite> sprite(Sprite::fromFrameName("")); }},
        EmptyNameCase{"Font", [] { FontCache::instance().getFont(""); }}),
    [](const ::testing::TestParamInfo<EmptyNameCase>& info) { return info.param.name; });

}  // namespace
