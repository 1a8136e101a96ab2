/*
 * Shows the map picture, fitted to and centred on the visible screen, with the road and the marks
 * above it. The constructor lays out the picture; setItems then adds the road and one mark per
 * model, and the listener is handed to those marks afterwards. Everything is placed in the
 * picture's own unscaled coordinates, so the layer's single scale and position carry it all.
 */
#include "campaign/LevelsMapView.h"

#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsMapItemModel.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

constexpr int kMapZ = 0;
constexpr int kRoadZ = 1;
constexpr int kItemZ = 2;

// The scale that makes a picture larger than the screen both ways fit it, found in 1 % steps.
float fittingScale(engine::Size picture, engine::Size screen) {
    // A 1100 by 700 picture on a 1000 by 680 screen takes ten steps, to about 0.905; at 1100 by
    // 600 one side already fits, so the scale stays 1.
    float scale = 1.0f;
    if (picture.width <= screen.width || picture.height <= screen.height)
        return scale;
    while (picture.width * scale > screen.width || picture.height * scale > screen.height)
        scale /= LevelsMapView::kScaleStep;
    return scale;
}

}  // namespace

LevelsMapView::LevelsMapView(engine::Layer* layer, LevelsMapConfig*) : parent_(layer) {
    parent_->addChild(this);
    map_ = engine::Sprite::fromTexture(
        ResourceManager::getInstance()->getTexture(Resources::LEVELS_MAP));
    const engine::Size mapSize = map_->getContentSize();
    setContentSize(mapSize);
    // Half its size puts the picture's lower left corner on the layer's origin, from which the
    // marks are measured.
    map_->setPosition(mapSize.width / 2, mapSize.height / 2);
    addChild(map_, kMapZ);

    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // A layer scales about its origin.
    const float scale = fittingScale(mapSize, visible);
    setScale(scale);
    // An unscaled picture 1100 wide on a screen 1000 wide starts at -50, overhanging both sides
    // equally.
    setPosition(origin.x + visible.width / 2 - mapSize.width * scale / 2,
                origin.y + visible.height / 2 - mapSize.height * scale / 2);
}

void LevelsMapView::setItems(const std::vector<LevelsMapItemModel*>& items) {
    road_ = engine::Sprite::fromTexture(
        ResourceManager::getInstance()->getTexture(Resources::LEVELS_ROAD_IMAGE));
    road_->setAnchorPoint({0, 0});
    road_->setPosition(0, 0);
    addChild(road_, kRoadZ);

    const engine::Size mapSize = map_->getContentSize();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LevelsMapItemModel* model = items[i];
        // The last argument is true for each mark with a successor: three marks get true, true,
        // false, and a lone mark gets false.
        auto* item = engine::makeAutoreleased<LevelesMapItemView>(
            this, model->getId(), model->getMarkPath(), model->getFlagPath(), i + 1 < items.size());
        item->setZOrder(kItemZ);
        item->setPosition(mapSize.width * model->getRalationX(),
                          mapSize.height * model->getRalationY());
        items_.push_back(item);
    }
}

void LevelsMapView::setOnItemClickListener(IOnClickListener* listener) {
    for (LevelesMapItemView* item : items_)
        item->setOnClickListener(listener);
}

void LevelsMapView::remove() {
    for (LevelesMapItemView* item : items_)
        item->remove();
    // These are plain pointers that keep no mark alive, so they are dropped once the marks are
    // removed.
    items_.clear();
    // Comes last, because leaving the parent can release the final reference to this view.
    removeFromParent();
}
