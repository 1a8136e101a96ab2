/*
 * Lays out a building's information window in its constructor: title and images first, then the
 * picture on the left and two paragraphs on the right. Each paragraph starts where the one before
 * it ended, and the final position is stored as the start for the rows of derived windows.
 */
#include "buildings/BuildingInformationView.h"

#include "buildings/WindowRows.h"
#include "catalogue/Resources.h"
#include "catalogue/UpgradeBuildModel.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

constexpr int kPictureZ = 3;
constexpr float kPictureScale = 0.8f;
constexpr float kMargin = 25;
// The panel's rim is wider than the margin on the right.
constexpr float kRightMargin = 48;

}  // namespace

BuildingInformationView::BuildingInformationView(engine::Layer* layer, const char* nameKey,
                                                 const std::string& picturePrefix,
                                                 const UpgradeBuildModel* level,
                                                 const char* infoKey, const char* info2Key)
    : WindowView(layer), level_(level) {
    setTitleBackgroundImage(Resources::UPGRADE_VIEW_TITLE_PATH);
    setCloseImage(Resources::UPGRADE_VIEW_CLOSE_PATH);
    setBackgroundImage(Resources::UPGRADE_VIEW_BACKGROUND_PATH);
    ResourceManager* strings = ResourceManager::getInstance();
    setTitle(strings->getString(nameKey));

    const engine::Size size = getContentSize();
    engine::Sprite* picture =
        engine::Sprite::create(picturePrefix + std::to_string(level_->getId()) + ".png");
    picture->setScale(kPictureScale);
    picture->setPosition(size.width / 4, size.height / 2);
    addChild(picture, kPictureZ);

    // The text column starts a margin left of the middle and ends before the rim: a window 600
    // wide gives left 275 and width 277.
    const float left = size.width / 2 - kMargin;
    const float width = size.width - left - kRightMargin;
    // Half of the title plate's height is kept free below the window's upper edge: height 400 with
    // a plate 60 high gives 345, without a plate 375.
    const float top =
        getTitleBackground() != nullptr
            ? size.height - getTitleBackground()->getBoundingBox().size.height / 2 - kMargin
            : size.height - kMargin;
    engine::Vec2 next =
        WindowRows::addParagraph(this, {left, top}, strings->getString(infoKey), width);
    next = WindowRows::addParagraph(this, next, strings->getString(info2Key), width);
    // Half a row step separates the paragraphs from a derived window's first row.
    rowPosition_ = {next.x, next.y - WindowRows::kRowStep / 2};
}
