/*
 * Assembles the campaign map from its file: status views, a map picture with marks, and the
 * controller of the stage window. The constructor turns the file's entries into models and keeps
 * the open ones in items_, which feeds both the view and the lookup by id. A tap runs from a mark
 * through the nested listener to itemClicked, which passes the group's stage files to
 * levelsController_.
 */
#include "campaign/LevelsMapController.h"

#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsMapView.h"
#include "catalogue/Resources.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/CoinsView.h"
#include "ui/DiamondView.h"
#include "ui/UserExpView.h"

namespace {

// Points between the top of the screen and the experience badge.
constexpr float kTopMargin = 5;

}  // namespace

LevelsMapController::LevelsMapController(engine::Layer* layer)
    : coinsView_(engine::makeAutoreleased<CoinsView>(layer)),
      userExpView_(engine::makeAutoreleased<UserExpView>(layer)),
      diamondView_(engine::makeAutoreleased<DiamondView>(layer)),
      config_(std::make_unique<LevelsMapConfig>(Resources::LEVELS_MAP_CONFIG_PATH)) {
    layOutStatusViews();
    view_ = engine::makeAutoreleased<LevelsMapView>(layer, config_.get());
    for (auto& item : config_->getItems()) {
        auto model = std::make_unique<LevelsMapItemModel>(std::move(item));
        // A closed group's model dies at the end of its turn, together with the entry it took
        // over.
        if (model->isOpen())
            items_.push_back(std::move(model));
    }
    std::vector<LevelsMapItemModel*> open;
    for (const auto& model : items_)
        open.push_back(model.get());
    view_->setItems(open);
    // The listener is a member, so its address holds only as long as this controller; the
    // destructor therefore takes the view down.
    view_->setOnItemClickListener(&itemListener_);
    levelsController_ = std::make_unique<LevelsController>(layer);
}

LevelsMapController::~LevelsMapController() {
    // The RefPtrs still hold the views during this body, so taking one off its parent does not
    // destroy it in mid-call.
    levelsController_.reset();
    view_->remove();
    coinsView_->remove();
    userExpView_->remove();
    diamondView_->remove();
}

void LevelsMapController::layOutStatusViews() {
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // With the origin at 0, a height of 320 and a badge 40 high, y is 320 - 20 - 5 = 295.
    const float y = origin.y + visible.height -
                    userExpView_->getBadge()->getContentSize().height / 2 - kTopMargin;
    userExpView_->setPosition(origin.x + visible.width / 100, y);
    coinsView_->setPosition(coinsView_->getPositionX(), userExpView_->getPositionY());
    // Coins at x 100 and 80 wide, with diamonds 60 wide, put the diamonds at 100 + 80 + 30 = 210.
    diamondView_->setPosition(coinsView_->getPositionX() + coinsView_->getContentSize().width +
                                  diamondView_->getContentSize().width / 2,
                              userExpView_->getPositionY());
}

void LevelsMapController::update(float dt) {
    coinsView_->update(dt);
    userExpView_->update(dt);
}

void LevelsMapController::itemClicked(int id) {
    if (levelsController_->isShowing())
        return;
    const LevelsMapItemModel* chosen = nullptr;
    for (const auto& model : items_) {
        if (model->getId() == id) {
            chosen = model.get();
            break;
        }
    }
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Map point"});
    // An unknown id leaves `chosen` null: the tap is logged but opens nothing.
    if (chosen && chosen->isOpen())
        levelsController_->show(chosen->getLevels());
}

void LevelsMapController::OnMapItemClickListener::onCLick(void* sender) {
    // A void pointer carries no type, so the sender must have been passed as a
    // LevelesMapItemView*.
    owner_->itemClicked(static_cast<LevelesMapItemView*>(sender)->getId());
}
