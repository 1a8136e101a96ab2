// The campaign playthrough as a picture: per stage, the win rates at its opening with and
// without powers, the share of three-star wins and the day it opened.
#pragma once

#include <string>

#include "Campaign.h"

// Writes a PNG; false, with nothing written, when the file cannot be written.
bool plotCampaign(const CampaignResult& campaign, const std::string& path);
