// Views that show nothing but measure every unit and projectile as its sprite does in the game.
#pragma once

#include "battle/BattleSpriteSize.h"
#include "battle/HeadlessViews.h"

// The simulator's views: the same boxes as the game's sprites, from the same frame lists.
class GameSizedViewFactory : public HeadlessViewFactory {
public:
    std::unique_ptr<IUnitView> createUnitView(const std::string& name,
                                              UnitConfig::UNIT_DIRECT) override {
        const engine::Size size = BattleSpriteSize::unit(name);
        return std::make_unique<HeadlessUnitView>(static_cast<int>(size.width),
                                                  static_cast<int>(size.height));
    }
    std::unique_ptr<IBulletView> createBulletView(const std::string& name) override {
        const engine::Size size = BattleSpriteSize::bullet(name);
        return std::make_unique<HeadlessBulletView>(size.width, size.height);
    }
};
