/*
 * Prints a campaign result as aligned tables for people or as JSON for programs, and words a
 * single action as one line. The campaign printers give the whole playthrough, the balance
 * printers a shorter view of each stage's difficulty. Both pass their values through the small
 * formatters at the top, which turn a value that was never taken into "-" in text and null in
 * JSON. The functions only read the result; names of soldiers come from the game's catalogue.
 */
#include "CampaignReport.h"

#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>

#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"

namespace {

// A number for JSON, or null for a value that was never taken.
std::string number(double value, bool known = true) {
    if (!known)
        return "null";
    // Without std::fixed the precision counts significant digits: 0.66667 becomes 0.6667 and
    // 123.456 becomes 123.5. A separate stream keeps the caller's format flags out of the JSON.
    std::ostringstream text;
    text << std::setprecision(4) << value;
    return text.str();
}

// Takes a share from 0 to 1 and gives whole per cent without the sign: 0.876 gives "88". The
// column headings or the caller add the sign.
std::string percent(double share, bool known) {
    if (!known)
        return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(0) << share * 100;
    return text.str();
}

std::string hours(double at) {
    if (at < 0)
        return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << at;
    return text.str();
}

std::string grid(const StageRecord& stage) {
    return std::to_string(stage.columns) + "x" + std::to_string(stage.rows);
}

const char* buildingName(int buildType) {
    switch (buildType) {
        case MapBuildConfig::BARRACKS:
            return "barracks";
        case MapBuildConfig::RALLY:
            return "rally";
        case MapBuildConfig::MINE:
            return "mine";
        case MapBuildConfig::SHOP:
            return "shop";
        // Whatever is not one of the four kinds above is called the lab, so a new kind of building
        // needs its own case here.
        default:
            return "lab";
    }
}

// std::fixed and the last precision, 0, stay set on the stream after this returns. A caller that
// then writes a double directly must set the precision again, as printBalanceText does.
void printSummary(std::ostream& out, const CampaignResult& campaign) {
    out << (campaign.finished ? "campaign won in " : "campaign not won after ") << std::fixed
        << std::setprecision(1) << campaign.days << " days (" << campaign.sessionsPerDay
        << " sessions of " << campaign.sessionMinutes << " minutes a day), " << campaign.playHours
        << " hours played, " << std::setprecision(0) << campaign.waitingShare * 100
        << " % of it waiting, " << campaign.battles << " battles, level " << campaign.finalLevel
        << ", " << campaign.diamondsEarned << " diamonds earned\n";
}

// The fields of an action change meaning with its kind: amount is gold for COLLECT but seconds for
// FIGHT and the wait, and id is a soldier's kind, a power, the kind to improve or a building's
// type. Read them only after switching on the kind.
std::string what(const CampaignAction& action) {
    const auto kindName = [](int id) {
        const UnitInfo* unit = GameManager::getInstance()->getUnitById(id);
        // A kind the catalogue does not know is still printed, as "kind 7" for id 7, so the line
        // stays usable.
        return unit ? unit->getName() : "kind " + std::to_string(id);
    };
    switch (action.kind) {
        case CampaignAction::COLLECT:
            return "collect " + std::to_string(action.amount) + " gold from the mine";
        case CampaignAction::TRAIN:
            return "train a " + kindName(action.id);
        case CampaignAction::BUY_POWER:
            return "buy power " + std::to_string(action.id);
        case CampaignAction::IMPROVE:
            return "improve " + std::to_string(action.id) + " into " + std::to_string(action.to);
        case CampaignAction::UPGRADE:
            return std::string("upgrade the ") + buildingName(action.id) + " to level " +
                   std::to_string(action.to);
        case CampaignAction::ARRANGE:
            return "arrange " + std::to_string(action.grid.size()) + " soldiers";
        case CampaignAction::FIGHT:
            // An action carries a forecast whenever it is a fight, so it is passed as known. The
            // stars are named only for a win; a lost fight reads "lost", followed by its length in
            // seconds.
            return "fight " + action.stage + " (forecast " + percent(action.forecast, true) + " %" +
                   (action.withPowers ? ", with powers" : "") + "): " +
                   (action.won ? "won, " + std::to_string(action.stars) + " stars" : "lost") +
                   ", " + std::to_string(action.amount) + " s";
        // Waiting is the default, so a kind added without a case of its own would be printed as a
        // wait.
        default:
            return "wait " + std::to_string(action.amount) + " s" +
                   (action.forSoldiers ? " for soldiers" : "");
    }
}

}  // namespace

// Gives one line without a line break: the campaign's clock, the action, then the gold and level
// stored with it. Days count from 0 and change at midnight, not 24 hours after the start. An
// action 90000 seconds in becomes 90000 + 28800 = 118800, which is day 1 with 32400 seconds left,
// so "day 1 09:00:00". wallSeconds must not lie before campaignStart.
std::string describe(const CampaignAction& action, int64_t campaignStart) {
    constexpr int64_t kDay = 24 * 3600;
    // The first session starts at 08:00.
    const int64_t since = action.wallSeconds - campaignStart + 8 * 3600;
    char stamp[64];
    // Each remainder strips the larger units before the division. The casts match %lld on
    // platforms where int64_t is not long long.
    std::snprintf(stamp, sizeof stamp, "day %lld %02lld:%02lld:%02lld  ",
                  static_cast<long long>(since / kDay), static_cast<long long>(since % kDay / 3600),
                  static_cast<long long>(since % 3600 / 60), static_cast<long long>(since % 60));
    return stamp + what(action) + "  (gold " + std::to_string(action.coins) + ", level " +
           std::to_string(action.level) + ")";
}

void printCampaignText(std::ostream& out, const CampaignResult& campaign) {
    printSummary(out, campaign);
    // setw holds for the next item only and is therefore repeated, while left and right stay until
    // changed. The widths here must equal those of the rows below, or the headings drift from
    // their columns.
    out << std::left << std::setw(26) << "stage" << std::right << std::setw(8) << "opened"
        << std::setw(8) << "won" << std::setw(9) << "attempts" << std::setw(7) << "win %"
        << std::setw(9) << "powers %" << std::setw(9) << "3-star %"
        << "\n";
    for (const StageRecord& stage : campaign.stages) {
        // The path is aligned left and the rest right. A path longer than 26 characters is not
        // cut; it pushes its row to the right. The times and rates arrive as finished strings, so
        // the precision left by the summary does not touch them.
        out << std::left << std::setw(26) << stage.path << std::right << std::setw(8)
            << hours(stage.openedAtHours) << std::setw(8) << hours(stage.wonAtHours) << std::setw(9)
            << stage.attempts << std::setw(7)
            << percent(stage.withoutPowers.winRate, stage.measured) << std::setw(9)
            << percent(stage.withPowers.winRate, stage.measured) << std::setw(9)
            << percent(stage.withPowers.threeStarRate, stage.measured) << "\n";
    }
    out << "building levels reached (hours):";
    for (const BuildingRecord& building : campaign.buildings)
        out << " " << buildingName(building.buildType) << building.level << "@"
            << hours(building.atHours);
    out << "\n";
}

// Writes the whole result as one object on one line. The key names are what readers of the output
// depend on, so renaming one breaks them.
void printCampaignJson(std::ostream& out, const CampaignResult& campaign) {
    out << "{\"finished\": " << (campaign.finished ? "true" : "false")
        << ", \"days\": " << number(campaign.days)
        << ", \"play_hours\": " << number(campaign.playHours)
        << ", \"waiting_share\": " << number(campaign.waitingShare)
        << ", \"battles\": " << campaign.battles
        << ", \"sessions_per_day\": " << campaign.sessionsPerDay
        << ", \"session_minutes\": " << campaign.sessionMinutes
        << ", \"final_level\": " << campaign.finalLevel
        << ", \"diamonds_earned\": " << campaign.diamondsEarned << ", \"stages\": [";
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        const StageRecord& stage = campaign.stages[i];
        const bool measured = stage.measured;
        // The separator goes before every element but the first, so no comma trails the last one,
        // which JSON forbids; an empty list gives []. The arrays below work the same way.
        out << (i ? ", " : "") << "{\"path\": \"" << stage.path
            << "\", \"opened_at_hours\": " << number(stage.openedAtHours, stage.openedAtHours >= 0)
            << ", \"won_at_hours\": " << number(stage.wonAtHours, stage.wonAtHours >= 0)
            << ", \"attempts\": " << stage.attempts << ", \"wins\": " << stage.wins
            << ", \"win_rate\": " << number(stage.withoutPowers.winRate, measured)
            << ", \"win_rate_with_powers\": " << number(stage.withPowers.winRate, measured)
            << ", \"three_star_rate\": " << number(stage.withPowers.threeStarRate, measured)
            << ", \"three_star_rate_without_powers\": "
            << number(stage.withoutPowers.threeStarRate, measured)
            << ", \"forecast\": " << number(stage.forecast, measured)
            << ", \"runs\": " << stage.withoutPowers.runs << ", \"player_level\": " << stage.level
            << ", \"grid\": [" << stage.columns << ", " << stage.rows
            << "], \"soldiers\": " << stage.soldiers << ", \"powers\": " << stage.powers
            << ", \"army\": [";
        for (std::size_t j = 0; j < stage.army.size(); ++j) {
            // Each soldier is written as a bare triple: unit id, then x and y on the grid. The
            // order is fixed, since no key names the parts.
            const Profile::ProfileUnitGrid& cell = stage.army[j];
            out << (j ? ", " : "") << "[" << cell.unitId << ", " << cell.x << ", " << cell.y << "]";
        }
        out << "]}";
    }
    out << "], \"buildings\": [";
    for (std::size_t i = 0; i < campaign.buildings.size(); ++i) {
        const BuildingRecord& building = campaign.buildings[i];
        out << (i ? ", " : "") << "{\"building\": \"" << buildingName(building.buildType)
            << "\", \"level\": " << building.level << ", \"at_hours\": " << number(building.atHours)
            << "}";
    }
    out << "]}\n";
}

// One row per stage with what the player had at its opening and how the battles went. The win
// rate, stars and losses are from battles without powers; the "powers %" and "3-star %" columns
// are from those with them.
void printBalanceText(std::ostream& out, const CampaignResult& campaign) {
    printSummary(out, campaign);
    out << std::left << std::setw(26) << "stage" << std::right << std::setw(6) << "day"
        << std::setw(7) << "level" << std::setw(6) << "grid" << std::setw(7) << "units"
        << std::setw(8) << "powers" << std::setw(7) << "win %" << std::setw(9) << "powers %"
        << std::setw(9) << "3-star %" << std::setw(7) << "stars" << std::setw(8) << "losses"
        << "\n";
    for (const StageRecord& stage : campaign.stages) {
        const bool measured = stage.measured;
        // The time is divided by 24 here because the column shows days: a stage opened at hour 60
        // prints 2.5. hours() serves only as the formatter with one decimal.
        out << std::left << std::setw(26) << stage.path << std::right << std::setw(6)
            << (stage.openedAtHours < 0 ? "-" : hours(stage.openedAtHours / 24)) << std::setw(7)
            << stage.level << std::setw(6) << grid(stage) << std::setw(7) << stage.soldiers
            << std::setw(8) << stage.powers << std::setw(7)
            << percent(stage.withoutPowers.winRate, measured) << std::setw(9)
            << percent(stage.withPowers.winRate, measured) << std::setw(9)
            << percent(stage.withPowers.threeStarRate, measured) << std::setw(7) << std::fixed
            << std::setprecision(2) << stage.withoutPowers.meanStars << std::setw(8)
            << stage.withoutPowers.meanLosses << "\n";
    }
}

// Covers the same stages as the text table, but keeps the opening time in hours, where the table
// shows days, and gives null for the rates and means of an unmeasured stage. The rates are shares
// from 0 to 1, not per cent.
void printBalanceJson(std::ostream& out, const CampaignResult& campaign) {
    out << "{\"finished\": " << (campaign.finished ? "true" : "false") << ", \"stages\": [";
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        const StageRecord& stage = campaign.stages[i];
        const bool measured = stage.measured;
        out << (i ? ", " : "") << "{\"path\": \"" << stage.path
            << "\", \"win_rate\": " << number(stage.withoutPowers.winRate, measured)
            << ", \"mean_stars\": " << number(stage.withoutPowers.meanStars, measured)
            << ", \"mean_losses\": " << number(stage.withoutPowers.meanLosses, measured)
            << ", \"win_rate_with_powers\": " << number(stage.withPowers.winRate, measured)
            << ", \"three_star_rate\": " << number(stage.withPowers.threeStarRate, measured)
            << ", \"opened_at_hours\": " << number(stage.openedAtHours, stage.openedAtHours >= 0)
            << ", \"player_level\": " << stage.level << ", \"grid\": [" << stage.columns << ", "
            << stage.rows << "], \"units\": " << stage.soldiers << ", \"powers\": " << stage.powers
            << "}";
    }
    out << "]}\n";
}
