// The campaign playthrough's reports: the timeline, the balance view of the stages, and both as
// JSON for tools.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Campaign.h"

// Days, play and waiting, then per stage when it opened and was won and its odds at opening.
void printCampaignText(std::ostream& out, const CampaignResult& campaign);
// {"days", "play_hours", "waiting_share", "battles", ..., "stages": [...], "buildings": [...]}.
void printCampaignJson(std::ostream& out, const CampaignResult& campaign);
// A line of the playthrough's trace: the day and time, what was done, the gold and level after.
std::string describe(const CampaignAction& action, int64_t campaignStart);
// Per stage what the model player had when it opened and how that army fared.
void printBalanceText(std::ostream& out, const CampaignResult& campaign);
// {"finished", "stages": [{"path", "win_rate", "mean_stars", "mean_losses", ...}]}.
void printBalanceJson(std::ostream& out, const CampaignResult& campaign);
