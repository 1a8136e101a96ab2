// What a power acts on besides the armies: the views its effects are drawn with, the player's
// army bar and the effects under way.
#pragma once

class ArmyHealthTally;
class IBattleViewFactory;
class PowerEffects;

// Borrowed from the battle, which outlives every use.
struct PowerStage {
    // Makes the reinforcements', the bombs' and the effects' pictures.
    IBattleViewFactory& views;
    // The player's army bar: reinforcements raise its maximum.
    ArmyHealthTally& userHealth;
    // The aeroplanes and flags, run every fight frame.
    PowerEffects& effects;
};
