/*
 * Builds the list of animated sprite sheets as one braced table. Soldiers come from unitSheet,
 * given a sheet name with a kind and a side, shells from shellSheet, and the blast, plane and flag
 * from builders that take no arguments.
 */
#include "SheetTable.h"

#include "EffectPictures.h"
#include "PowerPictures.h"
#include "UnitPictures.h"

namespace assetgen {

// Enemy rows reuse the player's kinds under names starting with r. Surgeon and cannon have a
// player row only.
std::vector<SpriteSheet> spriteSheetTable() {
    return {
        unitSheet("marine", {UnitKind::rifleman, Side::player}),
        unitSheet("comando", {UnitKind::commando, Side::player}),
        unitSheet("sniper", {UnitKind::sniper, Side::player}),
        unitSheet("medic", {UnitKind::medic, Side::player}),
        unitSheet("mortar", {UnitKind::mortar, Side::player}),
        unitSheet("sapper", {UnitKind::sapper, Side::player}),
        unitSheet("surgeon", {UnitKind::surgeon, Side::player}),
        unitSheet("cannon", {UnitKind::cannon, Side::player}),
        unitSheet("rmarine", {UnitKind::rifleman, Side::enemy}),
        unitSheet("rcomando", {UnitKind::commando, Side::enemy}),
        unitSheet("rsniper", {UnitKind::sniper, Side::enemy}),
        unitSheet("rmedic", {UnitKind::medic, Side::enemy}),
        unitSheet("rmortar", {UnitKind::mortar, Side::enemy}),
        unitSheet("rsapper", {UnitKind::sapper, Side::enemy}),
        shellSheet("mortar_shell", ShellKind::mortarShell),
        shellSheet("cannon_shell", ShellKind::cannonShell),
        shellSheet("bomb", ShellKind::bomb),
        blastSheet(),
        planeSheet(),
        flagSheet(),
    };
}

}  // namespace assetgen
