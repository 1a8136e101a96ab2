/*
 * Gives the view its background's size, then adds background, icon and label as its children, with
 * the label at the highest z-order so that the count is drawn over the icon.
 */
#include "ui/CounterPlate.h"

#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace CounterPlate {

engine::Label* layOut(engine::Node& view, engine::Sprite* background, engine::Sprite* icon) {
    const engine::Size size = background->getContentSize();
    view.setContentSize(size);
    background->setPosition(size.width / 2, 0);
    view.addChild(background);
    // An icon 60 wide is placed at x 20, so with its anchor in the middle it reaches 10 past the
    // plate's left end.
    icon->setPosition(icon->getContentSize().width / 3, 0);
    view.addChild(icon, 1);
    engine::Label* label = engine::Label::create({}, GameManager::getInstance()->getCurrentFont());
    label->setScale(GameManager::FONT_SCALE_SMALL);
    label->setPosition(background->getPosition());
    view.addChild(label, 2);
    return label;
}

}  // namespace CounterPlate
