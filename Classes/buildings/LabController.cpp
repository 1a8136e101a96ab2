#include "buildings/LabController.h"

#include "app/ResourceManager.h"
#include "buildings/LabItemView.h"
#include "buildings/LabModel.h"
#include "buildings/LabView.h"
#include "engine/native/NativeBridge.h"
#include "ui/IShowHideListener.h"
#include "ui/Toast.h"

LabController::LabController(engine::Layer* layer)
    : model_(std::make_unique<LabModel>()), layer_(layer) {}

LabController::~LabController() = default;

void LabController::show() {
    if (getShowHideListener())
        getShowHideListener()->show();
    model_->update();
    labView_ = engine::makeAutoreleased<LabView>(layer_);
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Lab", "", "Use"});
    labView_->setItems(model_->getItems());
    labView_->setOnItemClickListener(&itemListener_);
    labView_->setCloseClickListener(&closeListener_);
}

void LabController::OnLabItemClickListener::onCLick(void* tile) {
    owner_->buy(tile);
}

void LabController::OnCloseClickListener::onCLick(void*) {
    owner_->close();
}

void LabController::buy(void* tile) {
    if (!labView_)
        return;
    const bool bought = model_->buyItem(*static_cast<LabItemView*>(tile)->getModel());
    Toast::show(layer_, bought ? "Succesful" : "Not enough coins");
    model_->update();
    labView_->update(model_->getItems());
}

void LabController::close() {
    if (labView_) {
        labView_->remove();
        labView_ = nullptr;
    }
    if (getShowHideListener())
        getShowHideListener()->hide();
}
