// Looped music written on a beat grid: notes by pitch, chords, and a room to play them in.
#pragma once

#include <vector>

#include "Synth.h"

namespace assetgen {

// The frequency of a MIDI note number (69 is the A at 440 Hz, 60 middle C).
double pitch(int note);

// A chord as MIDI note numbers, lowest first.
using Chord = std::vector<int>;
// The three notes of a major or minor triad on `root`.
Chord majorTriad(int root);
Chord minorTriad(int root);

// A track of whole bars at a steady tempo. Sounds are placed by beat; whatever rings past the
// last bar comes in again under the first, so that the loop restarts without a seam.
class Score {
public:
    Score(double beatsPerMinute, int bars, int beatsPerBar = 4);

    double beatSeconds() const { return beatSeconds_; }
    int beatsPerBar() const { return beatsPerBar_; }
    int bars() const { return bars_; }
    // The length of `beats` beats in seconds.
    double seconds(double beats) const { return beats * beatSeconds_; }

    // Mixes `sound`, scaled by `gain`, in from `beat` (0 is the first beat of the first bar;
    // fractions are allowed).
    void add(double beat, const Samples& sound, double gain);
    // The loop played in a small room (`wet` is how much of the room is heard, 0 to 1), scaled
    // so that its loudest sample reaches `peak`. The room hears the loop twice over and the
    // second pass is kept, so its echoes carry across the seam as well.
    Samples mixdown(double wet, double peak) const;

private:
    double beatSeconds_;
    int beatsPerBar_;
    int bars_;
    Samples loop_;
};

}  // namespace assetgen
