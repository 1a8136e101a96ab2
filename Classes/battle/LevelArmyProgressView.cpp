/*
 * Draws one army's health as a filled bar over a background and keeps the whole-number health and
 * maximum behind it. The pictures must be set first, because the other setters write to the bar
 * they create; create() follows that order. Changes of health or maximum end in redraw(), which
 * derives the fill afresh.
 */
#include "battle/LevelArmyProgressView.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

LevelArmyProgressView* LevelArmyProgressView::create(engine::Node* layer, const char* backgroundKey,
                                                     const char* barKey, ORIENTATION orientation) {
    auto* view = engine::makeAutoreleased<LevelArmyProgressView>();
    view->setProgressBar(backgroundKey, barKey);
    view->setOrientation(orientation);
    layer->addChild(view, 20);
    return view;
}

void LevelArmyProgressView::setProgressBar(const char* backgroundKey, const char* barKey) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = engine::Sprite::fromTexture(resources->getTexture(backgroundKey));
    background->setAnchorPoint({0, 0});
    addChild(background, 0);
    bar_ =
        engine::ProgressTimer::create(engine::Sprite::fromTexture(resources->getTexture(barKey)));
    bar_->setAnchorPoint({0, 0});
    addChild(bar_, 1);
    setContentSize(background->getContentSize());
}

// Shows an unhurt army until the first redraw: nothing lost, or all remaining.
void LevelArmyProgressView::setOrientation(ORIENTATION orientation) {
    orientation_ = orientation;
    bar_->setPercentage(orientation == LOST ? 0 : 100);
}

void LevelArmyProgressView::setMax(int max) {
    max_ = max;
    health_ = max;
    redraw();
}

void LevelArmyProgressView::setHealth(float health) {
    health_ = engine::truncatedInt(health);
    redraw();
}

void LevelArmyProgressView::update(int delta) {
    health_ += delta;
    redraw();
}

// The amount lost stays the same: 50 of 100 plus 20 becomes 70 of 120, still 50 lost.
void LevelArmyProgressView::addHealth(int n) {
    health_ += n;
    max_ += n;
    redraw();
}

void LevelArmyProgressView::redraw() {
    // Avoids dividing by zero before a maximum is set; the bar keeps its earlier fill.
    if (max_ <= 0) {
        return;
    }
    // With 150 of 200 health, LOST fills 25 percent and REMAINING 75.
    const float share = static_cast<float>(orientation_ == LOST ? max_ - health_ : health_);
    bar_->setPercentage(100.0f / static_cast<float>(max_) * share);
}
