/*
 * Builds the battle-energy gauge as a stack of children, from back to front: background, bar, icon
 * and number. The background's size becomes the gauge's size and centres the other pictures. After
 * building, create() registers for the profile's energy changes, and both these and the first fill
 * go through changeEnerge().
 */
#include "battle/EnergyView.h"

#include <string>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "ui/LabelFit.h"

namespace {

// The part of the circle's width a number may take: the circle narrows above and below it.
constexpr float kCircleRoom = 0.7f;

}  // namespace

EnergyView* EnergyView::create(engine::Node* layer) {
    auto* view = engine::makeAutoreleased<EnergyView>();
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background =
        engine::Sprite::fromTexture(resources->getTexture(Resources::BATTLE_ENERGY_BAR_BACKGROUND));
    const engine::Size size = background->getContentSize();
    background->setPosition(size.width / 2, size.height / 2);
    view->addChild(background, 0);
    view->bar_ = engine::ProgressTimer::create(
        engine::Sprite::fromTexture(resources->getTexture(Resources::BATTLE_ENERGY_BAR)));
    // The bar gets no position of its own, so its lower left corner stays at the gauge's origin,
    // unlike the centred pictures.
    view->bar_->setAnchorPoint({0, 0});
    view->addChild(view->bar_, 1);
    engine::Sprite* icon =
        engine::Sprite::fromTexture(resources->getTexture(Resources::BATTLE_ENERGY_IMAGE));
    icon->setPosition(size.width / 2, size.height / 2);
    view->addChild(icon, 2);
    // An icon 50 points wide leaves 50 * 0.7 = 35 points for the number.
    view->labelRoom_ = icon->getContentSize().width * kCircleRoom;
    view->label_ = engine::Label::create("", GameManager::getInstance()->getCurrentFont());
    view->label_->setPosition(size.width / 2, size.height / 2);
    view->addChild(view->label_, 3);
    view->setContentSize(size);
    layer->addChild(view, 20);

    ProfileManager::getInstance()->setChangeBattleEnergyCallback(
        [view](int energy) { view->changeEnerge(energy); });
    // The label was created empty, so this call gives it and the bar their first values without
    // waiting for a change.
    view->changeEnerge(ProfileManager::getInstance()->getEnergy());
    return view;
}

void EnergyView::changeEnerge(int value) {
    label_->setString(std::to_string(ProfileManager::getInstance()->getEnergy()));
    // Fitted after the text is set, as the width to fit depends on the digits shown.
    fitLabelScale(*label_, GameManager::FONT_SCALE_SMALL, labelRoom_);
    bar_->setPercentage(static_cast<float>(value));
}
