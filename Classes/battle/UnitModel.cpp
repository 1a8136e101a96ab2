/*
 * Holds what the soldier kinds share: the body in the physics world, the frame update, facing and
 * movement. update() refreshes the wall contacts, lets a forced move point override the state's
 * handler, then runs that handler and the attack timer. Handlers steer by setting the body's
 * velocity, and the world step does the moving. The body and the soldier index must stay in step,
 * so initPhysic() enters the unit in both and destroyBody() takes it out of both. Many helpers
 * accept a missing body, as a dead unit has none.
 */
#include "battle/UnitModel.h"

#include <cstdlib>

#include "battle/PhysicsScale.h"
#include "battle/SoldierIndex.h"
#include "battle/Wall.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

// The timer is declared before info_ and so is built first; it must read the parameter, not the
// member.
UnitModel::UnitModel(UnitInfo* info) : timer_(info->getAbility()), info_(info) {}

UnitModel::~UnitModel() {
    destroyBody();
}

void UnitModel::update(float dt) {
    if (state_ != DIE) {
        collisionsWalls();
        if (movePoint_) {
            const engine::Vec2 s = getPosition();
            if (movePoint_->x > s.x) {
                direct_ = UnitConfig::RIGHT;
            } else if (movePoint_->x < s.x) {
                direct_ = UnitConfig::LEFT;
            }
            const bool travelling = std::abs(engine::truncatedInt(movePoint_->x - s.x)) > 2 &&
                                    std::abs(engine::truncatedInt(movePoint_->y - s.y)) > 2;
            if (travelling) {
                // Leaves before the handler and the timer, so a unit on a forced move neither
                // picks targets nor strikes.
                return;
            }
            movePoint_.reset();
            // The switch below sees STAY at once, so a unit that arrives looks for a target in the
            // same frame.
            state_ = STAY;
        }
    }
    switch (state_) {
        case ATTACK:
            attack();
            break;
        case RUN:
            run();
            break;
        case STAY:
            stay();
            break;
        case DIE:
            die();
            break;
    }
    timer_.update(dt);
}

void UnitModel::collisionsWalls() {
    if (!body_) {
        return;
    }
    const engine::Vec2 s = getPosition();
    for (const Wall* wall : Wall::getWalls(body_->GetWorld())) {
        checkWall(wall, s.x, s.y, static_cast<float>(width_), static_cast<float>(height_));
    }
}

void UnitModel::initPhysic(b2World* world, uint16_t category, uint16_t mask, int16_t) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(1.0f / PhysicsScale::kPointsPerMetre, 1.0f / PhysicsScale::kPointsPerMetre);
    body_ = world->CreateBody(&def);

    category_ = category;
    mask_ = mask;
    // Keeps world gravity from adding to the velocities that the unit sets.
    body_->SetGravityScale(0);
    attach(body_, this);
    SoldierIndex::add(world, this, mask);
}

int UnitModel::getDamage() const {
    return engine::truncatedInt(info_->getDamage());
}

int UnitModel::getHealth() const {
    return info_ ? engine::truncatedInt(info_->getHealth()) : 0;
}

bool UnitModel::isWounded() const {
    // Health of 99.5 out of 100 truncates to 99 and counts as wounded.
    return static_cast<float>(engine::truncatedInt(info_->getHealth())) < info_->getMaxHealth();
}

engine::Vec2 UnitModel::getPosition() const {
    return body_ ? PhysicsScale::toPoints(body_->GetPosition()) : engine::Vec2{};
}

void UnitModel::setPosition(engine::Vec2 position) {
    if (body_) {
        body_->SetTransform(PhysicsScale::toMetres(position), 0);
        // The index is told because this changes the position outside the world step.
        SoldierIndex::moved(body_->GetWorld());
    }
}

void UnitModel::moveToMain(engine::Vec2 point) {
    movePoint_ = point;
    state_ = RUN;
    moveToward(point);
    target_ = nullptr;
}

void UnitModel::moveToward(engine::Vec2 goal) {
    if (!body_) {
        return;
    }
    b2Vec2 d = PhysicsScale::toMetres(goal - getPosition());
    if (d.Length() >= b2_epsilon) {
        d.Normalize();
    }
    // The unit vector is scaled per axis: an offset of (3, 4) becomes (0.6, 0.8), and speeds 2 and
    // 1 give (1.2, 0.8). Unequal speeds therefore bend the course away from the straight line.
    body_->SetLinearVelocity({d.x * info_->getSpeedX(), d.y * info_->getSpeedY()});
}

void UnitModel::destroyBody() {
    if (!body_) {
        return;
    }
    // The world is read from the body, so this comes before the body is destroyed. Afterwards
    // getPosition() gives (0, 0), and a second call does nothing.
    b2World* world = body_->GetWorld();
    SoldierIndex::remove(world, this);
    world->DestroyBody(body_);
    body_ = nullptr;
    category_ = 0;
    mask_ = 0;
}

SoldierIndex* UnitModel::getSoldierIndex() const {
    return body_ ? SoldierIndex::find(body_->GetWorld()) : nullptr;
}

void UnitModel::stopBody() {
    if (body_) {
        body_->SetLinearVelocity({0, 0});
    }
}

void UnitModel::faceTowardWhole(float goalX) {
    // From 10.2 to 10.9 both sides truncate to 10 and the facing stays, so small offsets near the
    // goal don't flip the unit.
    const int s = engine::truncatedInt(getPosition().x);
    const int g = engine::truncatedInt(goalX);
    if (s < g) {
        direct_ = UnitConfig::RIGHT;
    } else if (s > g) {
        direct_ = UnitConfig::LEFT;
    }
}

void UnitModel::faceToward(float goalX) {
    const float s = getPosition().x;
    if (s < goalX) {
        direct_ = UnitConfig::RIGHT;
    } else if (s > goalX) {
        direct_ = UnitConfig::LEFT;
    }
}

void UnitModel::arm() {
    state_ = ATTACK;
    timer_.setAction([this] { abilityAttackDetect(); });
}

void UnitModel::edgeStep() {
    if (facesTouchedEdge()) {
        const engine::Vec2 point =
            findPoint(body_ ? body_->GetWorld() : nullptr, getPosition(),
                      {static_cast<float>(width_), static_cast<float>(height_)});
        moveToMain(point);
    }
}

bool UnitModel::facesTouchedEdge() const {
    return (leftConnection() && direct_ == UnitConfig::LEFT) ||
           (rightConnection() && direct_ == UnitConfig::RIGHT);
}

bool UnitModel::canStrikeFromEdge(engine::Vec2 p, int targetWidth) const {
    const engine::Vec2 s = getPosition();
    // Both divisions drop fractions: widths 40 and 41 give 20 + 10 = 30. At the left edge with x
    // 20, a target at 51 qualifies and one at 50 does not.
    const float reach = static_cast<float>(width_ / 2) + static_cast<float>(targetWidth / 4);
    const bool fromLeft =
        leftConnection() && direct_ == UnitConfig::LEFT && p.x > s.x && s.x + reach < p.x;
    const bool fromRight =
        rightConnection() && direct_ == UnitConfig::RIGHT && p.x < s.x && s.x - reach > p.x;
    return fromLeft || fromRight;
}
