#include "buildings/LabController.h"

LabController::LabController(engine::Layer* layer) : layer_(layer) {}

LabController::~LabController() = default;
