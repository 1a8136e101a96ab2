/*
 * Turns a running battle into text that can be compared between runs. The observer is called with
 * the battle frame by frame; it hashes the state into one line and at each new battle second also
 * lists the units. Hash and listing walk the armies in the same order, so a changed order changes
 * both.
 */
#include "BattleTrace.h"

#include <array>
#include <bit>
#include <cstdio>
#include <string>

#include "battle/Army.h"
#include "battle/LevelModel.h"
#include "battle/UnitController.h"
#include "battle/UnitModel.h"
#include "catalogue/UnitInfo.h"

namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

// Indexed by the unit's state, so the order here must follow the values of that enum.
const char* const kStateNames[] = {"attack", "run", "stay", "die"};

// Feeds the float's four bytes lowest first, by shifting, so the host's byte order does not
// matter: 1.0f is 0x3F800000 and goes in as 00, 00, 80, 3F.
void mix(uint64_t& hash, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xFF;
        hash *= kFnvPrime;
    }
}

// The armies in the order the trace walks them.
std::array<const Army*, 2> armiesOf(const LevelController& battle) {
    return {battle.getModel()->getUserArmy(), battle.getModel()->getEnemyArmy()};
}

// Hex notation loses no bit, where a rounded decimal could hide a difference.
std::string hexFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

void printUnits(std::ostream& out, const LevelController& battle) {
    for (const Army* army : armiesOf(battle)) {
        for (const auto& unit : army->getUnits()) {
            const UnitModel* model = unit->getUnitModel();
            const engine::Vec2 at = model->getPosition();
            out << "  " << (army->getType() == Army::USER ? "player " : "enemy  ")
                << model->getUnitInfo()->getName() << " " << kStateNames[model->getState()] << " "
                << hexFloat(at.x) << " " << hexFloat(at.y) << " "
                << hexFloat(model->getUnitInfo()->getHealth()) << "\n";
        }
    }
}

}  // namespace

uint64_t battleStateHash(const LevelController& battle) {
    uint64_t hash = kFnvOffset;
    mix(hash, battle.getElapsed());
    for (const Army* army : armiesOf(battle)) {
        for (const auto& unit : army->getUnits()) {
            const UnitModel* model = unit->getUnitModel();
            const engine::Vec2 at = model->getPosition();
            mix(hash, at.x);
            mix(hash, at.y);
            mix(hash, model->getUnitInfo()->getHealth());
        }
    }
    return hash;
}

BattleSimulator::FrameObserver battleTrace(std::ostream& out) {
    // The counters live in the observer itself, so each trace counts its frames from 1.
    return [&out, frame = 0, nextSecond = 0.0f](const LevelController& battle) mutable {
        char line[48];
        std::snprintf(line, sizeof line, "frame %d %016llx\n", ++frame,
                      static_cast<unsigned long long>(battleStateHash(battle)));
        out << line;
        if (battle.getElapsed() >= nextSecond) {
            // Steps from the last threshold, not from the elapsed time, so late frames do not add
            // up: after a listing at 1.2 the next is due at 2.
            nextSecond += 1.0f;
            out << "t " << hexFloat(battle.getElapsed()) << "\n";
            printUnits(out, battle);
        }
    };
}
