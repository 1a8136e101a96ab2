/*
 * Checks which part of its sprite a progress bar shows and that drawing cuts the texture to match.
 * The first tests ask for the visible part as fractions of the sprite, for several midpoints,
 * change rates and percentages. The last test draws a bar and compares the corners and texture
 * coordinates of its quad, then empties the bar and expects no drawing.
 */
#include "SceneTestSupport.h"
#include "engine/scene/ProgressTimer.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

// The midpoint and the shown rectangle are fractions of the sprite, from 0 to 1. An axis with rate
// 1 follows the percentage, and one with rate 0 stays full.
struct Bar {
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    Rect shown;
};

void PrintTo(const Bar& bar, std::ostream* out) {
    *out << bar.percentage << "% from (" << bar.midpoint.x << ", " << bar.midpoint.y
         << ") at rate (" << bar.rate.x << ", " << bar.rate.y << ")";
}

class ProgressBarPart : public SceneTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(ProgressBarPart, GrowsFromTheMidpointAlongTheChangingAxes) {
    const Bar bar = GetParam();
    RefPtr<ProgressTimer> timer =
        ProgressTimer::create(Sprite::fromTexture(makeTexture(4, 4).get()));
    timer->setMidpoint(bar.midpoint);
    timer->setBarChangeRate(bar.rate);
    timer->setPercentage(bar.percentage);
    const Rect part = timer->visiblePart();
    EXPECT_NEAR(part.minX(), bar.shown.minX(), 1e-5);
    EXPECT_NEAR(part.minY(), bar.shown.minY(), 1e-5);
    EXPECT_NEAR(part.size.width, bar.shown.size.width, 1e-5);
    EXPECT_NEAR(part.size.height, bar.shown.size.height, 1e-5);
}

// On a changing axis the length is the percentage as a fraction, and the start is midpoint * (1 -
// length). For midpoint 1 at 25% that is 1 * 0.75 = 0.75; for midpoint 0.5 at 50% it is 0.25.
INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressBarPart,
    ::testing::Values(Bar{{0, 0}, {1, 0}, 40, {0, 0, 0.4f, 1}},
                      Bar{{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
                      Bar{{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
                      Bar{{0, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},
                      Bar{{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
                      Bar{{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
                      // Out of range: clamped to 0..100.
                      Bar{{0, 0}, {1, 0}, 150, {0, 0, 1, 1}},
                      Bar{{0, 0}, {1, 0}, -5, {0, 0, 0, 1}}));

class ProgressTimerDrawing : public SceneTest {};

TEST_F(ProgressTimerDrawing, ShowsTheLeftPartOfTheSpriteAndItsTexture) {
    // 100 * 10 pixels of four bytes each make the 4000 bytes.
    Image image{100, 10, std::vector<uint8_t>(4000, 255)};
    RefPtr<Texture> texture = makeRef<Texture>(std::move(image), "bar");
    RefPtr<ProgressTimer> timer = ProgressTimer::create(Sprite::fromTexture(texture.get()));
    timer->setAnchorPoint({0, 0});
    timer->setPercentage(40);
    EXPECT_EQ(timer->getContentSize(), Size(100, 10));

    NullRenderBackend backend;
    backend.setRecording(true);
    Renderer renderer(backend);
    renderer.beginFrame({}, {});
    timer->visit(renderer, {}, 255);
    renderer.endFrame();
    ASSERT_EQ(backend.drawCalls().size(), 1u);
    // This refers to the back end's own recording, so it has to be read before the next frame
    // begins.
    const std::vector<Vertex>& v = backend.drawCalls()[0].vertices;
    EXPECT_EQ(v[0].position, Vec2(0, 0));
    // Vertices 0 and 5 are opposite corners of the quad. 40% of 100 points is 40, and u stops at
    // 0.4 as well, so the picture is cut off and not squeezed.
    EXPECT_EQ(v[5].position, Vec2(40, 10));
    EXPECT_FLOAT_EQ(v[0].u, 0);
    EXPECT_FLOAT_EQ(v[5].u, 0.4f);

    timer->setPercentage(0);
    renderer.beginFrame({}, {});
    timer->visit(renderer, {}, 255);
    renderer.endFrame();
    // An empty bar sends no quad at all. The count covers the latest frame, so the first frame's
    // call is not included.
    EXPECT_EQ(backend.stats().drawCalls, 0);
}

}  // namespace
