// A level of the laboratory.
#pragma once

#include "catalogue/UpgradeBuildModel.h"

// The laboratory's levels carry only the common upgrade data.
class Lab : public UpgradeBuildModel {};
