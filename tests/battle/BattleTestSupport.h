// Small battle worlds for the rule tests: walls, units placed by hand, frames stepped by hand.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "battle/HeadlessViews.h"
#include "battle/LevelModel.h"
#include "battle/PhysicsWorld.h"
#include "battle/UnitFactory.h"
#include "battle/UnitRangeBullet.h"
#include "battle/Wall.h"
#include "catalogue/BattleUnitConfig.h"
#include "catalogue/UnitConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Value.h"

namespace battletest {

using Entries = std::initializer_list<std::pair<const char*, engine::Value>>;

inline engine::RefPtr<engine::Dictionary> dict(Entries entries) {
    engine::RefPtr<engine::Dictionary> d(engine::Dictionary::create());
    for (const auto& [key, value] : entries) {
        d->set(key, value);
    }
    return d;
}

// A unit description with plain values: speeds of 2 m/s, one strike a second.
inline engine::RefPtr<engine::Dictionary> unitDict(const std::string& type, float health = 100,
                                                   float damage = 10, float range = 30) {
    return dict({{"type", type},
                 {"name", type == "bullet" ? "artillery" : "rifleman"},
                 {"health", health},
                 {"damage", damage},
                 {"ability", 1.0f},
                 {"range", range},
                 {"speed_x", 2.0f},
                 {"speed_y", 2.0f}});
}

// A 960 x 540 field closed by the four walls, with units of either side placed at will.
class SmallWorld {
public:
    enum Side { USER, ENEMY };

    explicit SmallWorld(float width = 960, float height = 540)
        : world_(b2Vec2{0, 0}), width_(width), height_(height) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(true);
        walls_.push_back(std::make_unique<Wall>(&world_, -10, 0, 10, height));
        walls_.push_back(std::make_unique<Wall>(&world_, 0, height, width, 10));
        walls_.push_back(std::make_unique<Wall>(&world_, width, 0, 10, height));
        walls_.push_back(std::make_unique<Wall>(&world_, 0, -10, width, 10));
    }
    ~SmallWorld() {
        units_.clear();
        walls_.clear();
    }

    // A unit of the description on the side, at the point, with a 40 x 60 box.
    template <class Model = UnitModel>
    Model* add(engine::Dictionary* description, Side side, engine::Vec2 at, int width = 40,
               int height = 60) {
        UnitConfig config(description);
        std::unique_ptr<UnitModel> unit = UnitFactory::createUnit(new UnitInfo(&config));
        const bool user = side == USER;
        unit->initPhysic(&world_, user ? LevelModel::kUserCategory : LevelModel::kEnemyCategory,
                         user ? LevelModel::kEnemyCategory : LevelModel::kUserCategory, 0);
        unit->setWidth(width);
        unit->setHeight(height);
        unit->setPosition(at);
        unit->setMapWidth(width_);
        unit->setMapHeight(height_);
        if (auto* artillery = dynamic_cast<UnitRangeBullet*>(unit.get())) {
            artillery->setBulletDict(config.getBulletDict());
            artillery->setScene(&views_);
        }
        units_.push_back(std::move(unit));
        return static_cast<Model*>(units_.back().get());
    }

    // Frames in the battle's order: the world step, then every unit in the order added.
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            PhysicsWorld::step(world_, dt);
            for (const auto& unit : units_) {
                unit->update(dt);
            }
        }
    }

    b2World& world() { return world_; }

private:
    b2World world_;
    float width_;
    float height_;
    HeadlessViewFactory views_;
    std::vector<std::unique_ptr<Wall>> walls_;
    std::vector<std::unique_ptr<UnitModel>> units_;
};

}  // namespace battletest
