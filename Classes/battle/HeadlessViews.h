// Views that show nothing, for battles run without a window (the simulator, the tests).
#pragma once

#include "battle/IBattleViewFactory.h"

// Keeps the position and size the rules read, and nothing else.
class HeadlessUnitView : public IUnitView {
public:
    HeadlessUnitView(int width, int height) : width_(width), height_(height) {}

    void update(float, UnitModel::STATE, UnitConfig::UNIT_DIRECT) override {}
    void attack() override {}
    void setPosition(engine::Vec2 position) override { position_ = position; }
    engine::Vec2 getPosition() const override { return position_; }
    void drawHealth(float, float) override {}
    void setVisability(bool) override {}
    void stopAnimation() override {}
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    void setAttackOneTime(bool) override {}
    void setAnimationAttackSpeed(float) override {}

private:
    int width_;
    int height_;
    engine::Vec2 position_;
};

// Ends as soon as it sees its projectile hit, the way the blast animation ends the sprite.
class HeadlessBulletView : public IBulletView {
public:
    HeadlessBulletView(float width, float height) : width_(width), height_(height) {}

    void update(float, BulletConfig::BULLET_STATE state, b2Vec2) override {
        if (state == BulletConfig::BULLET_STATE::HIT) {
            ended_ = true;
        }
    }
    bool isEnd() const override { return ended_; }
    float getSpriteWidth() const override { return width_; }
    float getSpriteHeight() const override { return height_; }

private:
    float width_;
    float height_;
    bool ended_ = false;
};

// Keeps the size the power's rules read.
class HeadlessPowerSprite : public IPowerSprite {
public:
    HeadlessPowerSprite(float width, float height) : width_(width), height_(height) {}

    void setPosition(engine::Vec2) override {}
    void setZOrder(int) override {}
    float getWidth() const override { return width_; }
    float getHeight() const override { return height_; }

private:
    float width_;
    float height_;
};

// Every unit gets the same box; every projectile and power picture the same sprite size.
class HeadlessViewFactory : public IBattleViewFactory {
public:
    static constexpr int kUnitWidth = 40;
    static constexpr int kUnitHeight = 60;
    static constexpr float kBulletSize = 20;
    // The aeroplane's picture in the game.
    static constexpr float kPowerWidth = 120;
    static constexpr float kPowerHeight = 100;

    explicit HeadlessViewFactory(int unitWidth = kUnitWidth, int unitHeight = kUnitHeight)
        : unitWidth_(unitWidth), unitHeight_(unitHeight) {}

    std::unique_ptr<IUnitView> createUnitView(const std::string&,
                                              UnitConfig::UNIT_DIRECT) override {
        return std::make_unique<HeadlessUnitView>(unitWidth_, unitHeight_);
    }
    std::unique_ptr<IBulletView> createBulletView(const std::string&) override {
        return std::make_unique<HeadlessBulletView>(kBulletSize, kBulletSize);
    }
    std::unique_ptr<IPowerSprite> createPowerSprite(const std::string&, const std::string&,
                                                    const std::string&, bool) override {
        return std::make_unique<HeadlessPowerSprite>(kPowerWidth, kPowerHeight);
    }

private:
    int unitWidth_;
    int unitHeight_;
};
