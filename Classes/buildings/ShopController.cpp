#include "buildings/ShopController.h"

#include "buildings/ShopModel.h"

ShopController::ShopController(engine::Layer* layer)
    : model_(std::make_unique<ShopModel>()), layer_(layer) {}

ShopController::~ShopController() = default;

void ShopController::show() {}

void ShopController::showOnlyPurchaseItems() {}

void ShopController::showUpgrade() {}

void ShopController::showInfo() {}

void ShopController::OnShopItemClickListener::onCLick(void* tile) {
    owner_->buy(tile);
}

void ShopController::OnCloseClickListener::onCLick(void*) {
    owner_->close();
}

void ShopController::UpgradeClickListener::onCLick(void*) {}

void ShopController::InstantClickListener::onCLick(void*) {}

void ShopController::openShopWindow() {}

void ShopController::buy(void*) {}

void ShopController::reloadWindow() {}

void ShopController::close() {}

void ShopController::removeUpgradeView() {}
