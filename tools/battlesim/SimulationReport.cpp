/*
 * Turns a list of finished battles into a report, either as lines for people or as one JSON
 * object. Both printers write the runs in order and then the totals that summarise gathers in a
 * pass of its own, so the two formats agree on wins, undecided battles and stars. The rates go
 * through share, which makes an empty list print as zeros. Both printers leave their number format
 * set on the stream they are given.
 */
#include "SimulationReport.h"

#include <array>
#include <iomanip>

namespace {

// NONE leaves the switch and shares the final return, which also covers a value outside the enum.
const char* winnerName(BattleSimulator::Winner winner) {
    switch (winner) {
        case BattleSimulator::Winner::USER:
            return "player";
        case BattleSimulator::Winner::ENEMY:
            return "enemy";
        case BattleSimulator::Winner::NONE:
            break;
    }
    return "none";
}

// Totals over all runs. Battles lost are not stored: they are the runs less wins and undecided.
// Element s of stars counts the battles that ended with s stars, 0 to 3.
struct Summary {
    int wins = 0;
    int undecided = 0;
    std::array<int, 4> stars{};
    double battleTime = 0;
};

Summary summarise(const std::vector<SimulationRun>& runs) {
    Summary summary;
    for (const SimulationRun& run : runs) {
        summary.wins += run.result.winner == BattleSimulator::Winner::USER ? 1 : 0;
        summary.undecided += run.result.winner == BattleSimulator::Winner::NONE ? 1 : 0;
        // at() checks the index, so a star count outside 0 to 3 throws std::out_of_range instead
        // of writing past the array. A negative one becomes a huge index and throws too.
        ++summary.stars.at(static_cast<std::size_t>(run.result.stars));
        summary.battleTime += run.result.battleTime;
    }
    return summary;
}

// A fraction from 0 to 1: 3 of 4 gives 0.75. A total of 0 gives 0 rather than a division by zero.
double share(int count, std::size_t total) {
    return total ? static_cast<double>(count) / static_cast<double>(total) : 0.0;
}

void printSurvivors(std::ostream& out, const std::vector<BattleSimulator::Survivor>& survivors) {
    if (survivors.empty()) {
        out << "-";
    }
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        out << (i ? ", " : "") << survivors[i].name << " " << survivors[i].health << "/"
            << survivors[i].maxHealth;
    }
}

// Unit names are plain words, but quotes and backslashes are escaped all the same.
void printJsonText(std::ostream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\';
        }
        // JSON does not allow raw control characters in a string, so those below 0x20 are dropped.
        // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters,
        // would otherwise compare as negative and be lost.
        if (static_cast<unsigned char>(c) >= 0x20) {
            out << c;
        }
    }
    out << '"';
}

// With no survivors this writes an empty array, where the text form writes a dash.
void printJsonSurvivors(std::ostream& out,
                        const std::vector<BattleSimulator::Survivor>& survivors) {
    out << "[";
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        out << (i ? ", " : "") << "{\"name\": ";
        printJsonText(out, survivors[i].name);
        out << ", \"health\": " << survivors[i].health
            << ", \"max_health\": " << survivors[i].maxHealth << "}";
    }
    out << "]";
}

}  // namespace

void printText(std::ostream& out, const std::vector<SimulationRun>& runs) {
    out << std::fixed << std::setprecision(2);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const BattleSimulator::Result& r = runs[i].result;
        // Runs are numbered from 1, while the seed is printed as used, so that a single battle can
        // be fought again from it.
        out << "run " << i + 1 << " (seed " << runs[i].seed << "): winner " << winnerName(r.winner)
            << ", stars " << r.stars << ", time " << r.battleTime << " s, powers used "
            << r.powersUsed << "\n  player survivors: ";
        printSurvivors(out, r.userSurvivors);
        out << "\n  enemy survivors: ";
        printSurvivors(out, r.enemySurvivors);
        out << "\n";
    }
    const Summary summary = summarise(runs);
    out << "runs " << runs.size() << ", win rate " << 100.0 * share(summary.wins, runs.size())
        << " %, undecided " << summary.undecided << ", mean time "
        << (runs.empty() ? 0.0 : summary.battleTime / static_cast<double>(runs.size()))
        << " s\nstars:";
    for (std::size_t s = 0; s < summary.stars.size(); ++s) {
        out << " " << s << ": " << summary.stars[s];
    }
    out << "\n";
}

void printJson(std::ostream& out, const std::vector<SimulationRun>& runs) {
    out << std::fixed << std::setprecision(3) << "{\n  \"runs\": [\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const BattleSimulator::Result& r = runs[i].result;
        out << "    {\"seed\": " << runs[i].seed << ", \"winner\": \"" << winnerName(r.winner)
            << "\", \"stars\": " << r.stars << ", \"battle_time\": " << r.battleTime
            << ", \"frames\": " << r.frames << ", \"coins\": " << r.coins << ", \"exp\": " << r.exp
            << ", \"powers_used\": " << r.powersUsed << ", \"player_survivors\": ";
        printJsonSurvivors(out, r.userSurvivors);
        out << ", \"enemy_survivors\": ";
        printJsonSurvivors(out, r.enemySurvivors);
        // JSON allows no comma after the last element, so the last run ends without one.
        out << "}" << (i + 1 < runs.size() ? "," : "") << "\n";
    }
    const Summary summary = summarise(runs);
    out << "  ],\n  \"win_rate\": " << share(summary.wins, runs.size())
        << ",\n  \"undecided\": " << summary.undecided << ",\n  \"stars\": {";
    for (std::size_t s = 0; s < summary.stars.size(); ++s) {
        // The star counts are object keys, and JSON keys must be strings, hence the quotes around
        // the number.
        out << (s ? ", " : "") << "\"" << s << "\": " << summary.stars[s];
    }
    out << "}\n}\n";
}
