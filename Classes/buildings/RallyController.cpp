#include "buildings/RallyController.h"

RallyController::RallyController(engine::Layer* layer) : layer_(layer) {}

RallyController::~RallyController() = default;
