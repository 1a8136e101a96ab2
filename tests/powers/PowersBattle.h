// A battle fought headless with powers held: a still enemy army of two soldiers side by side and
// one behind, a player's soldier who walks, and the test catalogue of powers (tests/powers/data).
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HeadlessViews.h"
#include "battle/LevelController.h"
#include "battle/RecordingBattleHost.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/PowersManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace powerstest {

// The test catalogue's powers by id.
enum PowerId {
    SPAWN = 1,
    FLAG = 2,
    AIR = 3,
    SPAWN_NO_HEALTH = 11,
    FLAG_NO_TIME = 12,
    AIR_NO_BOMB = 13,
    AIR_NO_COUNT = 14,
    SPAWN_PRICE_40 = 15,
    UNKNOWN_KIND = 17,
    NOT_IN_CATALOGUE = 99,
};

class PowersBattle : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::setLogSink([](const std::string&) {});
        engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
    }
    void TearDown() override {
        battle_.reset();
        host_.reset();
        army_ = nullptr;
        engine::ReleasePool::current().drain();
        PowersManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
        engine::setLogSink({});
    }

    // One held stock of a power of the test catalogue.
    static IBattleHost::HeldPower held(int id, int count = 1) {
        const Power* power = PowersManager::getInstance()->getPowerById(id);
        return {id, count, power ? power->getPowerType() : 0};
    }

    // Opens the battle with the powers held; begins the fight unless told not to.
    LevelController& open(std::vector<IBattleHost::HeldPower> powers, bool begin = true) {
        army_ = engine::plist::readFile(engine::Files::instance().fullPath("player_army.plist"));
        host_ = std::make_unique<RecordingBattleHost>(army_.get());
        host_->setPowers(std::move(powers));
        battle_ = std::make_unique<LevelController>("stage_still.plist", 9, *host_, views_);
        if (begin) {
            battle_->begin();
        }
        return *battle_;
    }

    // The two taps: the button of the kind, then the field at the point.
    void use(int type, engine::Vec2 at) {
        battle_->getPowers()->onPowerItemViewClick(type);
        battle_->battleClick(at.x, at.y);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            battle_->update(kFrame);
        }
    }

    UnitModel* enemy(int index) const {
        return battle_->getModel()->getEnemyArmy()->getUnits()[index]->getUnitModel();
    }
    const Army& userArmy() const { return *battle_->getModel()->getUserArmy(); }
    const PowerEffects& effects() const { return battle_->getPowers()->getEffects(); }

    HeadlessViewFactory views_;
    engine::RefPtr<engine::Dictionary> army_;
    std::unique_ptr<RecordingBattleHost> host_;
    std::unique_ptr<LevelController> battle_;
};

}  // namespace powerstest
