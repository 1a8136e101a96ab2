// Makes the views of the battle's units, projectiles and powers: sprites in the game, empty
// headless.
#pragma once

#include <memory>
#include <string>

#include "battle/IBulletView.h"
#include "battle/IUnitView.h"
#include "powers/IPowerSprite.h"

class IBattleViewFactory {
public:
    virtual ~IBattleViewFactory() = default;
    virtual std::unique_ptr<IUnitView> createUnitView(const std::string& name,
                                                      UnitConfig::UNIT_DIRECT direct) = 0;
    virtual std::unique_ptr<IBulletView> createBulletView(const std::string& name) = 0;
    // The picture of a power's effect: the frames of `name` playing its `animation` ("_run",
    // "_stay") over and over. `sound` (a sound key, may be empty) plays when it is shown, over
    // and over while it is shown when `loop` is set.
    virtual std::unique_ptr<IPowerSprite> createPowerSprite(const std::string& name,
                                                            const std::string& animation,
                                                            const std::string& sound,
                                                            bool loop) = 0;
};
