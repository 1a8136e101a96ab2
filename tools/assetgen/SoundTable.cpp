/*
 * Pairs each output path with the function that makes its samples; the first rows store functions
 * without calling them. Each UnitVoice groups the effects of one kind of unit and is passed to
 * addUnitSounds under one or more unit names, with pitched variants for the enemy. The rows from
 * powerSounds go in last.
 */
#include "SoundTable.h"

#include "PowerSounds.h"
#include "SoundEffects.h"
#include "UnitSounds.h"

namespace assetgen {

std::vector<Sound> soundTable() {
    std::vector<Sound> table = {
        {"sounds/btn_click.wav", buttonClick},
        {"sounds/coin.wav", coinCollect},
        {"sounds/unit_deploy.wav", unitDeploy},
    };

    using namespace voices;
    // Members are filled by position: attack, movement, idle, death, then an optional number.
    // Swapping two functions would still compile.
    const UnitVoice rifleman{rifleShot, footsteps, gearRustle, soldierFall};
    const UnitVoice marksman{sniperShot, footsteps, gearRustle, soldierFall, 0.95};
    const UnitVoice stormer{bayonetSlash, footsteps, gearRustle, soldierFall, 1.05};
    const UnitVoice sapper{shovelStrike, footsteps, gearRustle, soldierFall, 0.9};
    const UnitVoice medic{healChime, footsteps, gearRustle, soldierFall, 1.1};
    const UnitVoice mortarCrew{mortarLaunch, gunCrewAdvance, gunCrewIdle, soldierFall};
    const UnitVoice gunCrew{cannonFire, gunCrewAdvance, gunCrewIdle, gunWreck};
    const UnitVoice shell{shellBlast, incomingWhistle, fuseHiss, dudThud};
    // The enemy's kinds (named with a leading "r") sound a little deeper than the player's.
    constexpr double kEnemy = 0.9;

    addUnitSounds(table, "marine", rifleman);
    // The voice is const, so pitched leaves it unchanged and both sides can share it.
    addUnitSounds(table, "rmarine", rifleman.pitched(kEnemy));
    addUnitSounds(table, "sniper", marksman);
    addUnitSounds(table, "rsniper", marksman.pitched(kEnemy));
    addUnitSounds(table, "comando", stormer);
    addUnitSounds(table, "rcomando", stormer.pitched(kEnemy));
    addUnitSounds(table, "sapper", sapper);
    addUnitSounds(table, "rsapper", sapper.pitched(kEnemy));
    addUnitSounds(table, "medic", medic);
    addUnitSounds(table, "rmedic", medic.pitched(kEnemy));
    addUnitSounds(table, "surgeon", medic.pitched(0.95));
    addUnitSounds(table, "mortar", mortarCrew);
    addUnitSounds(table, "rmortar", mortarCrew.pitched(kEnemy));
    addUnitSounds(table, "cannon", gunCrew);
    addUnitSounds(table, "bomb", shell);
    // The reference is non-const because moving from a const row would copy it.
    for (Sound& sound : powerSounds()) {
        table.push_back(std::move(sound));
    }
    return table;
}

}  // namespace assetgen
