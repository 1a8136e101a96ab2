// Makes the views of the battle's units and projectiles: sprites in the game, empty headless.
#pragma once

#include <memory>
#include <string>

#include "battle/IBulletView.h"
#include "battle/IUnitView.h"

class IBattleViewFactory {
public:
    virtual ~IBattleViewFactory() = default;
    virtual std::unique_ptr<IUnitView> createUnitView(const std::string& name,
                                                      UnitConfig::UNIT_DIRECT direct) = 0;
    virtual std::unique_ptr<IBulletView> createBulletView(const std::string& name) = 0;
};
