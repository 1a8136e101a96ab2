// The four effects of each unit kind (attack, run, stay, die), from a voice that says how the kind
// sounds.
#pragma once

#include <string>
#include <vector>

#include "SoundTable.h"
#include "Synth.h"

namespace assetgen {

// One effect of a voice, at a pitch factor (1 is the voice's own; lower is deeper).
using VoiceEffect = Samples (*)(double pitch);

// How a unit kind sounds: one effect per state, and a pitch that tells kinds of one voice apart.
struct UnitVoice {
    VoiceEffect attack;
    VoiceEffect run;   // loops while the unit moves
    VoiceEffect stay;  // loops while the unit waits: sparse and quiet
    VoiceEffect die;
    double pitch = 1;

    UnitVoice pitched(double factor) const {
        UnitVoice voice = *this;
        voice.pitch *= factor;
        return voice;
    }
};

// Appends "sounds/units/<name>_attack.wav", "_run", "_stay" and "_die" to the table.
void addUnitSounds(std::vector<Sound>& table, const std::string& name, const UnitVoice& voice);

// Voices of the infantry, the medics, the artillery and the shells.
namespace voices {
Samples rifleShot(double pitch);
Samples sniperShot(double pitch);
Samples bayonetSlash(double pitch);
Samples shovelStrike(double pitch);
Samples healChime(double pitch);
Samples mortarLaunch(double pitch);
Samples cannonFire(double pitch);
Samples shellBlast(double pitch);

Samples footsteps(double pitch);
Samples gunCrewAdvance(double pitch);
Samples incomingWhistle(double pitch);

Samples gearRustle(double pitch);
Samples gunCrewIdle(double pitch);
Samples fuseHiss(double pitch);

Samples soldierFall(double pitch);
Samples gunWreck(double pitch);
Samples dudThud(double pitch);
}  // namespace voices

}  // namespace assetgen
