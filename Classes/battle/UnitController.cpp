/*
 * Ties one soldier's model to its view: the constructor builds both from the army entry,
 * initPhysics() gives the model a body shaped and placed like the view, and update() then copies
 * state, position and health from model to view each frame. Health changes travel the other way
 * out, from the model's callbacks to the listener as signed amounts.
 */
#include "battle/UnitController.h"

#include "battle/IBattleViewFactory.h"
#include "battle/UnitFactory.h"
#include "battle/UnitRangeBullet.h"
#include "catalogue/UnitInfo.h"

UnitController::UnitController(BattleUnitConfig* entry, IBattleViewFactory& views,
                               const BattleField& field)
    : entry_(entry), unitConfig_(entry->getUnitConfig()) {
    const UnitConfig::UNIT_DIRECT direct = entry_->getDirect();
    view_ = views.createUnitView(unitConfig_->getUnitName(), direct);
    model_ = UnitFactory::createUnit(new UnitInfo(unitConfig_.get()));
    model_->setDirect(direct);

    iconPath_ = entry_->getUnitsIcon();
    relationX_ = entry_->getUnitPositionX();
    relationY_ = entry_->getUnitPositionY();
    view_->setAnimationAttackSpeed(unitConfig_->getAnimationAttackSpeed());

    model_->setBitCallback([this](int n) { bitCallback(n); });
    model_->setHealCallback([this](int n) { healCallback(n); });
    model_->setMapWidth(field.mapWidth);
    model_->setMapHeight(field.mapHeight);

    // The cast relies on this type value belonging to UnitRangeBullet alone. The shells' view
    // factory is passed on as a pointer, not owned.
    if (model_->getType() == IBattleModel::RANGE_BULLET) {
        auto* artillery = static_cast<UnitRangeBullet*>(model_.get());
        view_->setAttackOneTime(true);
        artillery->setAttackCallback([this] { view_->attack(); });
        artillery->setBulletDict(unitConfig_->getBulletDict());
        artillery->setScene(&views);
    }
}

UnitController::~UnitController() = default;

// The body must come first: without one, setWidth() leaves the circle unsized and setPosition()
// does nothing.
void UnitController::initPhysics(b2World* world, uint16_t category, uint16_t mask, int16_t group) {
    model_->initPhysic(world, category, mask, group);
    model_->setWidth(view_->getWidth());
    model_->setHeight(view_->getHeight());
    model_->setPosition(view_->getPosition());
}

void UnitController::update(float dt) {
    if (!active_) {
        return;
    }
    model_->update(dt);
    view_->update(dt, model_->getState(), model_->getDirect());
    view_->setVisability(true);
    // A dead model has lost its body and reports (0, 0), so the view stays where the unit fell.
    if (model_->getState() != UnitModel::DIE) {
        view_->setPosition(model_->getPosition());
        view_->drawHealth(static_cast<float>(model_->getHealth()),
                          model_->getUnitInfo()->getMaxHealth());
    }
}

void UnitController::endBattle() {
    active_ = false;
    view_->stopAnimation();
}

// A hit of 5 reaches the listener as -5.
void UnitController::bitCallback(int n) {
    if (healthListener_) {
        healthListener_(-n);
    }
}

void UnitController::healCallback(int n) {
    if (healthListener_) {
        healthListener_(n);
    }
}
