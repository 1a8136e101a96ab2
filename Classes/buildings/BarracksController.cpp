#include "buildings/BarracksController.h"

BarracksController::BarracksController(engine::Layer* layer) : layer_(layer) {}

BarracksController::~BarracksController() = default;
