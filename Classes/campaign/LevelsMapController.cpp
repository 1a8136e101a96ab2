#include "campaign/LevelsMapController.h"

#include "app/Resources.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsMapView.h"
#include "engine/native/NativeBridge.h"

LevelsMapController::LevelsMapController(engine::Layer* layer)
    : config_(std::make_unique<LevelsMapConfig>(Resources::LEVELS_MAP_CONFIG_PATH)) {
    view_ = engine::makeAutoreleased<LevelsMapView>(layer, config_.get());
    for (auto& item : config_->getItems()) {
        auto model = std::make_unique<LevelsMapItemModel>(std::move(item));
        if (model->isOpen())
            items_.push_back(std::move(model));
    }
    std::vector<LevelsMapItemModel*> open;
    for (const auto& model : items_)
        open.push_back(model.get());
    view_->setItems(open);
    view_->setOnItemClickListener(&itemListener_);
    levelsController_ = std::make_unique<LevelsController>(layer);
}

LevelsMapController::~LevelsMapController() {
    levelsController_.reset();
    if (view_)
        view_->remove();
}

void LevelsMapController::update(float) {}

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
    if (chosen && chosen->isOpen())
        levelsController_->show(chosen->getLevels());
}

void LevelsMapController::OnMapItemClickListener::onCLick(void* sender) {
    owner_->itemClicked(static_cast<LevelesMapItemView*>(sender)->getId());
}
