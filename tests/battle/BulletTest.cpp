// Shells and bombs: launch, flight, arrival and blast.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/AngularBullet.h"
#include "battle/BulletController.h"
#include "battle/TargetBullet.h"
#include "catalogue/BulletConfig.h"

using battletest::SmallWorld;

namespace {

// Builds the dictionary for one projectile. Callers pass only a temporary's pointer to
// BulletConfig, and that temporary reference ends with the statement, so the test itself does not
// keep the dictionary alive during the flight.
engine::RefPtr<engine::Dictionary> shellDict(float damage = 20, float range = 50,
                                             float angle = 45) {
    return battletest::dict(
        {{"name", "shell"}, {"damage", damage}, {"range", range}, {"angle", angle}});
}

constexpr uint16_t kUser = LevelModel::kUserCategory;
constexpr uint16_t kEnemy = LevelModel::kEnemyCategory;

}  // namespace

TEST(AngularBulletTest, LaunchSpeedLandsTheShellOnTheTarget) {
    SmallWorld field;
    const BulletConfig config(shellDict().get());
    AngularBullet shell(config, {100, 270}, {420, 270});
    shell.initBody(&field.world(), kUser, kEnemy, 20, 20);
    ASSERT_EQ(shell.getState(), BulletConfig::BULLET_STATE::FLYING);
    const float speed = std::hypot(shell.getVelocityX(), shell.getVelocityY());
    // On level ground the reach is v * v * sin(2 * angle) / g, and sin(90 degrees) is 1, so v is
    // sqrt(9.8 * 320) = 56 for the 320 points from 100 to 420.
    EXPECT_NEAR(speed, std::sqrt(9.8f * 320), 0.05f);
    // At 45 degrees the horizontal share of 56 is about 39.6, so the expected 3.96 points a step
    // correspond to a kStep of about 0.1.
    EXPECT_NEAR(shell.getVelocityX() * AngularBullet::kStep, 3.96f, 0.01f);

    int frames = 0;
    // The frame cap keeps a shell that never arrives from hanging the test; the check for HIT
    // below then fails instead.
    while (shell.getState() == BulletConfig::BULLET_STATE::FLYING && frames < 500) {
        shell.update(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(shell.getState(), BulletConfig::BULLET_STATE::HIT);
    // The tolerance of 4 is about one horizontal step of 3.96, because the shell moves in steps
    // and may stop just beside the aim point.
    EXPECT_NEAR(shell.getPosition().x, 420, 4);
    EXPECT_NEAR(shell.getPosition().y, 270, 51);
}

TEST(AngularBulletTest, AShellFiredLeftFliesLeft) {
    SmallWorld field;
    const BulletConfig config(shellDict().get());
    AngularBullet shell(config, {600, 270}, {300, 270});
    shell.initBody(&field.world(), kUser, kEnemy, 20, 20);
    // The distance is -300 here. The launch speed comes from a square root, so the direction has
    // to be carried separately by the sign of the horizontal velocity.
    EXPECT_LT(shell.getVelocityX(), 0);
}

TEST(AngularBulletTest, ATargetTooHighForTheAngleIsHitAtOnce) {
    SmallWorld field;
    // At 30 degrees the rise of 300 points over 20 cannot be reached.
    const BulletConfig config(shellDict(20, 50, 30).get());
    // The line of fire at 30 degrees is only about 11.5 points up after 20 across, and gravity
    // bends the path below that line, so more speed does not help.
    AngularBullet shell(config, {100, 100}, {120, 400});
    shell.initBody(&field.world(), kUser, kEnemy, 20, 20);
    // No update has run: initBody alone must settle this case and place the shell at its target,
    // or there would be no valid launch speed to fly with.
    EXPECT_EQ(shell.getState(), BulletConfig::BULLET_STATE::HIT);
    EXPECT_NEAR(shell.getPosition().x, 120, 0.01f);
}

TEST(BlastTest, HitsEveryEnemyWithinRangeOnceAndNoFriend) {
    SmallWorld field;
    // The blast is centred on x = 400 with a range of 50: this enemy is 30 points away, the next
    // one 60, and the friendly unit stands right at the centre.
    UnitModel* near = field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY, {430, 270});
    UnitModel* far = field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY, {460, 270});
    UnitModel* friendly =
        field.add(battletest::unitDict("melee").get(), SmallWorld::USER, {400, 270});
    const BulletConfig config(shellDict(20, 50).get());
    // Start and target coincide, so the blast can be called directly, without any flight.
    TargetBullet bomb(config, {400, 270}, {400, 270});
    bomb.initBody(&field.world(), kUser, kEnemy, 20, 20);
    bomb.attackAllInRange();
    // One hit of 20 leaves 80 of 100; a unit struck twice by the same blast would show 60.
    EXPECT_EQ(near->getHealth(), 80);
    EXPECT_EQ(far->getHealth(), 100);
    EXPECT_EQ(friendly->getHealth(), 100);
}

TEST(TargetBulletTest, ABombStopsWithinItsWidthAndBlastsTheNextFrame) {
    SmallWorld field;
    UnitModel* enemy =
        field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY, {500, 270});
    const BulletConfig config(shellDict(20, 50).get());
    TargetBullet bomb(config, {200, 270}, {500, 270});
    bomb.initBody(&field.world(), kUser, kEnemy, 20, 20);
    int frames = 0;
    while (bomb.getState() == BulletConfig::BULLET_STATE::FLYING && frames < 600) {
        // A bomb's flight needs the physics world stepped as well as its own update, unlike the
        // angular shell, which arrives through update alone.
        PhysicsWorld::step(field.world(), 1.0f / 60);
        bomb.update(1.0f / 60);
        ++frames;
    }
    ASSERT_EQ(bomb.getState(), BulletConfig::BULLET_STATE::HIT);
    // The 20 is the bomb's width as given to initBody.
    EXPECT_LT(std::abs(bomb.getPosition().x - 500), 20);
    // Reaching HIT does no damage yet. The following update deals it and moves the bomb on to
    // IDLE, so a caller that stops updating at HIT loses the blast.
    EXPECT_EQ(enemy->getHealth(), 100);
    bomb.update(1.0f / 60);
    EXPECT_EQ(bomb.getState(), BulletConfig::BULLET_STATE::IDLE);
    EXPECT_EQ(enemy->getHealth(), 80);
}

TEST(BulletControllerTest, FreesTheShellOnceItsViewHasShownTheBlast) {
    SmallWorld field;
    HeadlessViewFactory views;
    BulletController controller(views, shellDict().get(), {100, 270}, {420, 270},
                                BulletController::ANGULAR);
    controller.initPhysics(&field.world(), kUser, kEnemy);
    int frames = 0;
    while (!controller.isEnd() && frames < 500) {
        controller.update(1.0f / 60);
        ++frames;
    }
    ASSERT_TRUE(controller.isEnd());
    // At the end of the battle's use of it the bullet still exists and is IDLE; the next update
    // frees it. A pointer taken from getBullet must therefore not be kept across updates.
    ASSERT_NE(controller.getBullet(), nullptr);
    EXPECT_EQ(controller.getBullet()->getState(), BulletConfig::BULLET_STATE::IDLE);
    controller.update(1.0f / 60);
    EXPECT_EQ(controller.getBullet(), nullptr);
}

TEST(BulletControllerTest, AnUnknownTypeHasNoProjectile) {
    HeadlessViewFactory views;
    // 7 stands for no known type. The controller then holds a null bullet, its update must cope
    // with that, and it reports its end so that an owner waiting on isEnd is not stuck.
    BulletController controller(views, shellDict().get(), {0, 0}, {1, 1}, 7);
    EXPECT_EQ(controller.getBullet(), nullptr);
    controller.update(0.1f);
    EXPECT_TRUE(controller.isEnd());
}

TEST(TargetBulletTest, ABombOfOnePointStillStopsAtItsAimPoint) {
    SmallWorld field;
    const BulletConfig config(shellDict().get());
    TargetBullet bomb(config, {200, 300}, {500, 270});
    // With a width of 1, a stop rule based on the width alone would leave a window that a longer
    // step could jump over, and the bomb would fly on until the frame cap.
    bomb.initBody(&field.world(), kUser, kEnemy, 1, 1);
    int frames = 0;
    while (bomb.getState() == BulletConfig::BULLET_STATE::FLYING && frames < 600) {
        PhysicsWorld::step(field.world(), 1.0f / 60);
        bomb.update(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(bomb.getState(), BulletConfig::BULLET_STATE::HIT);
    EXPECT_NEAR(bomb.getPosition().x, 500, 5);
}
