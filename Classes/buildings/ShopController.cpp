#include "buildings/ShopController.h"

ShopController::ShopController(engine::Layer* layer) : layer_(layer) {}

ShopController::~ShopController() = default;
