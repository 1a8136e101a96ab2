// Makes the battle's sprites on the battle view's layer.
#pragma once

#include "battle/BulletView.h"
#include "battle/IBattleViewFactory.h"
#include "battle/PowerSpriteView.h"
#include "battle/UnitView.h"

class SpriteViewFactory : public IBattleViewFactory {
public:
    // The layer and sounds are borrowed and must outlive every view made; sounds may be null.
    explicit SpriteViewFactory(engine::Node* layer, IUnitSounds* sounds = nullptr)
        : layer_(layer), sounds_(sounds) {}

    std::unique_ptr<IUnitView> createUnitView(const std::string& name,
                                              UnitConfig::UNIT_DIRECT direct) override {
        return std::make_unique<UnitView>(name, direct, layer_, sounds_);
    }
    std::unique_ptr<IBulletView> createBulletView(const std::string& name) override {
        return std::make_unique<BulletView>(name, layer_, sounds_);
    }
    std::unique_ptr<IPowerSprite> createPowerSprite(const std::string& name,
                                                    const std::string& animation,
                                                    const std::string& sound, bool loop) override {
        return std::make_unique<PowerSpriteView>(name, animation, layer_, sounds_, sound, loop);
    }

private:
    engine::Node* layer_;
    IUnitSounds* sounds_;
};
