// The exact state of a battle frame by frame, so that two builds of the game (another compiler,
// another processor) can be shown to fight the same battle bit for bit.
#pragma once

#include <cstdint>
#include <ostream>

#include "battle/BattleSimulator.h"

// Every frame one line, "frame N HASH": a 64-bit FNV-1a hash, in hex, of the bits of the battle
// time and of every unit's position (points) and health, both armies in their own order. Once a
// battle second also one line per unit with its army, kind, state, position and health as hex
// floats. `out` is borrowed and must outlive the observer.
BattleSimulator::FrameObserver battleTrace(std::ostream& out);

// The hash of one frame's state, as battleTrace prints it.
uint64_t battleStateHash(const LevelController& battle);
