// The battle's physics world: bodies move by their velocities, nothing meets anything but the
// walls' outline, and a step reads no clock.
#include <gtest/gtest.h>

#include "battle/BattleSimulator.h"
#include "battle/PhysicsWorld.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

// Checks the battle's physics world at two levels. The first test steps bare Box2D bodies and
// compares their positions with a sum done by hand. The second fights a whole simulated battle and
// inspects the world through the callback.
TEST(PhysicsWorldTest, AStepMovesEveryBodyByItsVelocityAndReadsNoClock) {
    const std::unique_ptr<b2World> world = PhysicsWorld::create();
    std::vector<b2Body*> bodies;
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i % 20), static_cast<float>(i / 20));
        def.linearVelocity.Set(1.5f, -0.5f);
        bodies.push_back(world->CreateBody(&def));
    }
    for (int frame = 0; frame < 10; ++frame) {
        PhysicsWorld::step(*world, 1.0f / 60);
    }
    // Body 0 starts at the origin. The sum is built frame by frame, as the step does it, because
    // the comparison is exact and ten rounded additions need not equal one multiplication.
    b2Vec2 expected(0, 0);
    for (int frame = 0; frame < 10; ++frame) {
        expected += (1.0f / 60) * b2Vec2(1.5f, -0.5f);
    }
    EXPECT_EQ(bodies[0]->GetPosition().x, expected.x);
    EXPECT_EQ(bodies[0]->GetPosition().y, expected.y);
    // Box2D's own timing of the step is left out: its profile stays at zero.
    EXPECT_EQ(world->GetProfile().step, 0.0f);
    EXPECT_EQ(world->GetProfile().solve, 0.0f);
}

TEST(PhysicsWorldTest, SoldiersAndShellsFightWithoutASingleContact) {
    engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
    const engine::RefPtr<engine::Dictionary> army =
        engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/army_skirmish.plist");
    BattleSimulator::Options options;
    options.seed = 3;
    options.timeLimit = 60;
    int contacts = 0;
    int shaped = 0;
    int frames = 0;
    BattleSimulator::run(
        "stage_skirmish.plist", army.get(), options, [&](const LevelController& battle) {
            ++frames;
            contacts += battle.getWorld()->GetContactCount();
            for (const b2Body* b = battle.getWorld()->GetBodyList(); b; b = b->GetNext()) {
                // Adds one for each body that is not static yet has a fixture, so a single one in
                // a single frame fails the test.
                shaped += b->GetType() != b2_staticBody && b->GetFixtureList();
            }
        });
    DictionaryCache::DeleteInstance();
    engine::Files::instance().setResourceFolders({});
    // Zero contacts would prove little if the battle ended at once, so it must last more than 300
    // frames.
    EXPECT_GT(frames, 300);
    EXPECT_EQ(contacts, 0);
    EXPECT_EQ(shaped, 0);
}
