#include "MusicTracks.h"

#include <array>
#include <map>
#include <tuple>

#include "Instruments.h"
#include "Score.h"
#include "SoundEffects.h"

namespace assetgen {

namespace {

// Pitch classes of the roots (0 is C).
constexpr int kC = 0;
constexpr int kD = 2;
constexpr int kEb = 3;
constexpr int kE = 4;
constexpr int kF = 5;
constexpr int kG = 7;
constexpr int kA = 9;
constexpr int kBb = 10;
constexpr int kB = 11;

// One chord of a progression and how many beats it lasts.
struct Harmony {
    int root;  // pitch class
    bool minor;
    double beats = 4;
};

// A note of a line: a MIDI note number, or kRest, and its length in beats.
struct Note {
    int note;
    double beats;
};
constexpr int kRest = -1;

using Line = std::vector<Note>;
using Instrument = Samples (*)(double frequency, double seconds);

// The root in the bass's octave, E2 to E-flat 3.
int bassNote(int root) {
    const int note = 36 + root;
    return note < 40 ? note + 12 : note;
}

// The triad in close position around middle C, each note folded into G3 to F-sharp 4.
Chord voicing(const Harmony& harmony) {
    Chord chord = harmony.minor ? minorTriad(60 + harmony.root) : majorTriad(60 + harmony.root);
    for (int& note : chord) {
        while (note >= 67) {
            note -= 12;
        }
        while (note < 55) {
            note += 12;
        }
    }
    return chord;
}

std::vector<double> frequencies(const Chord& chord, int transpose = 0) {
    std::vector<double> out;
    for (int note : chord) {
        out.push_back(pitch(note + transpose));
    }
    return out;
}

// The hits and bells of a Band, played like notes (their length is their own).
Samples kettleDrum(double frequency, double) {
    return timpani(frequency);
}

Samples tom(double frequency, double) {
    return tomDrum(frequency);
}

Samples bell(double frequency, double) {
    return metallicNote(frequency, 1.4, 0.5);
}

// The players of one track. A track repeats its notes, chords and hits many times over, so each
// distinct one is rendered once and mixed in wherever it is played.
class Band {
public:
    explicit Band(Score& score) : score_(score) {}

    // One note of `beats` beats (its release rings on after them).
    void play(double beat, Instrument instrument, int note, double beats, double gain) {
        const auto key = std::make_tuple(instrument, note, beats);
        auto found = notes_.find(key);
        if (found == notes_.end()) {
            found = notes_.emplace(key, instrument(pitch(note), score_.seconds(beats))).first;
        }
        score_.add(beat, found->second, gain);
    }
    // Every note of a chord at once.
    void play(double beat, Instrument instrument, const Chord& chord, double beats, double gain) {
        for (int note : chord) {
            play(beat, instrument, note, beats, gain);
        }
    }
    // A line from `beat`, each note held for `legato` of its length.
    void play(double beat, const Line& line, Instrument instrument, double gain, int transpose = 0,
              double legato = 0.92) {
        for (const Note& note : line) {
            if (note.note != kRest) {
                play(beat, instrument, note.note + transpose, note.beats * legato, gain);
            }
            beat += note.beats;
        }
    }
    // The string section holds every chord of the progression; `each` is told where each one
    // begins.
    template <class Each>
    void playHarmony(const std::vector<Harmony>& progression, double gain, Each each) {
        double beat = 0;
        for (const Harmony& harmony : progression) {
            const auto key = std::make_pair(voicing(harmony), harmony.beats);
            auto found = chords_.find(key);
            if (found == chords_.end()) {
                found = chords_
                            .emplace(key,
                                     strings(frequencies(key.first), score_.seconds(harmony.beats)))
                            .first;
            }
            score_.add(beat, found->second, gain);
            each(beat, harmony);
            beat += harmony.beats;
        }
    }
    // The drums, a few takes of each so that repeated hits do not sound stamped out.
    void kick(double beat, double gain) { score_.add(beat, kick_, gain); }
    void snare(double beat, double gain) { score_.add(beat, snares_[nextSnare_++ % 4], gain); }
    void hat(double beat, double gain) { score_.add(beat, hats_[nextHat_++ % 4], gain); }
    void crash(double beat, double gain) { score_.add(beat, crash_, gain); }
    // A snare roll of `hits` even strokes from `beat` over `beats`, swelling from `from` to `to`.
    void snareRoll(double beat, double beats, int hits, double from, double to) {
        for (int i = 0; i < hits; ++i) {
            const double share = hits > 1 ? static_cast<double>(i) / (hits - 1) : 1;
            snare(beat + beats * i / hits, from + (to - from) * share);
        }
    }

    Score& score() { return score_; }

private:
    Score& score_;
    std::map<std::tuple<Instrument, int, double>, Samples> notes_;
    std::map<std::pair<Chord, double>, Samples> chords_;
    Samples kick_ = kickDrum();
    std::array<Samples, 4> snares_ = {snareDrum(1001), snareDrum(1002), snareDrum(1003),
                                      snareDrum(1004)};
    std::array<Samples, 4> hats_ = {hiHat(2001), hiHat(2002), hiHat(2003), hiHat(2004)};
    Samples crash_ = crashCymbal(3001);
    unsigned nextSnare_ = 0;
    unsigned nextHat_ = 0;
};

}  // namespace

Samples baseTheme() {
    Score score(100, 20);
    Band band(score);
    const std::vector<Harmony> progression = {
        {kBb, false},    {kEb, false},   {kF, false},  {kBb, false}, {kBb, false}, {kG, true},
        {kEb, false, 2}, {kF, false, 2}, {kBb, false}, {kG, true},   {kEb, false}, {kC, true},
        {kF, false},     {kBb, false},   {kEb, false}, {kF, false},  {kBb, false}, {kEb, false},
        {kBb, false},    {kC, true},     {kF, false},
    };
    band.playHarmony(progression, 0.2, [&band](double beat, const Harmony& harmony) {
        // Oom-pah: the root (then the fifth below) on the strong beats, a short chord between.
        for (double half = 0; half < harmony.beats; half += 2) {
            const int root = bassNote(harmony.root);
            band.play(beat + half, tuba, half == 0 ? root : root - 5, 0.8, 0.42);
            Chord stab = voicing(harmony);
            for (int& note : stab) {
                note += 12;
            }
            band.play(beat + half + 1, horn, stab, 0.3, 0.07);
        }
    });
    for (int bar = 0; bar < score.bars(); ++bar) {
        const double beat = bar * score.beatsPerBar();
        band.kick(beat, 0.24);
        band.kick(beat + 2, 0.2);
        band.snare(beat + 1, 0.3);
        band.snare(beat + 3, 0.3);
        band.snare(beat + 3.5, 0.1);
    }
    // Rolls lead into the last two phrases' return to the tune.
    band.snareRoll(11 * 4 + 3, 1, 4, 0.1, 0.3);
    band.snareRoll(19 * 4 + 2, 2, 8, 0.08, 0.35);
    band.crash(0, 0.15);
    band.crash(12 * 4, 0.12);

    const Line tune = {{65, 1}, {70, 1}, {74, 1.5}, {72, 0.5}, {70, 1}, {67, 1},   {75, 2},
                       {74, 1}, {72, 1}, {69, 1},   {65, 1},   {70, 3}, {kRest, 1}};
    const Line answer = {{65, 1}, {70, 1}, {74, 1}, {77, 1}, {79, 1.5}, {77, 0.5}, {74, 2},
                         {75, 1}, {72, 1}, {77, 1}, {69, 1}, {70, 3},   {kRest, 1}};
    const Line counter = {{67, 2}, {69, 1}, {70, 1}, {67, 2}, {63, 2},   {60, 1},
                          {62, 1}, {63, 1}, {67, 1}, {65, 3}, {kRest, 1}};
    const Line turn = {{67, 1}, {70, 1}, {75, 2}, {74, 1}, {72, 1}, {70, 2},
                       {72, 1}, {75, 1}, {79, 1}, {77, 1}, {77, 2}, {kRest, 2}};
    band.play(0, tune, brass, 0.34);
    band.play(16, answer, brass, 0.34);
    band.play(32, counter, horn, 0.42);
    band.play(48, tune, brass, 0.34);
    band.play(48, tune, horn, 0.16, -12);
    band.play(64, turn, brass, 0.34);
    return score.mixdown(0.25, 0.8);
}

Samples campaignTheme() {
    Score score(80, 16);
    Band band(score);
    const std::vector<Harmony> progression = {
        {kD, true},  {kBb, false}, {kC, false}, {kA, true},  {kD, true},   {kBb, false},
        {kC, false}, {kA, false},  {kG, true},  {kD, true},  {kBb, false}, {kA, false},
        {kG, true},  {kBb, false}, {kA, false}, {kA, false},
    };
    int bar = 0;
    band.playHarmony(progression, 0.3, [&band, &bar](double beat, const Harmony& harmony) {
        const int root = bassNote(harmony.root);
        band.play(beat, kettleDrum, root, 0, 0.32);
        // Quarters under the first half, eighths once the horn has the tune.
        const bool eighths = bar >= 8;
        const int steps[] = {0, 0, 7, 0, 12, 0, 7, 0};
        const double length = eighths ? 0.5 : 1;
        for (int i = 0; i < (eighths ? 8 : 4); ++i) {
            band.play(beat + i * length, pluckedBass, root + steps[eighths ? i : 2 * i], length,
                      0.4);
        }
        // Bells spell the chord while no horn plays over it.
        if (bar < 4 || bar >= 12) {
            const Chord chord = voicing(harmony);
            const double at[] = {0, 1.5, 3};
            const int order[] = {0, 2, 1};
            for (int i = 0; i < 3; ++i) {
                band.play(beat + at[i], bell, chord[order[i]] + 24, 0, 0.1);
            }
        }
        if (bar >= 8) {
            band.snare(beat + 1, 0.14);
            band.snare(beat + 3, 0.14);
        }
        ++bar;
    });
    band.snareRoll(11 * 4 + 2, 2, 8, 0.05, 0.18);
    // The kettle drums roll up to the return of D minor.
    for (int i = 0; i < 12; ++i) {
        band.play(15 * 4 + 1 + i * 0.25, kettleDrum, bassNote(kA), 0, 0.06 + 0.02 * i);
    }
    band.crash(8 * 4, 0.12);

    const Line tune = {{69, 2},   {74, 1},   {76, 1}, {77, 2}, {76, 1},   {74, 1},
                       {76, 1.5}, {72, 0.5}, {67, 2}, {69, 3}, {kRest, 1}};
    const Line second = {{70, 2}, {69, 1}, {67, 1}, {69, 2}, {65, 2},   {74, 1},
                         {72, 1}, {70, 1}, {69, 1}, {73, 3}, {kRest, 1}};
    const Line close = {{74, 2}, {70, 2}, {77, 2}, {74, 1}, {70, 1}, {76, 2}, {73, 2}, {69, 4}};
    band.play(16, tune, horn, 0.5);
    band.play(32, second, horn, 0.5);
    band.play(48, close, horn, 0.5);
    band.play(48, close, brass, 0.12, 12);
    return score.mixdown(0.35, 0.8);
}

Samples battleTheme() {
    Score score(138, 28);
    Band band(score);
    const std::vector<Harmony> progression = {
        {kE, true},  {kC, false}, {kD, false}, {kE, true},  {kE, true},  {kC, false}, {kD, false},
        {kB, false}, {kE, true},  {kC, false}, {kD, false}, {kE, true},  {kA, true},  {kC, false},
        {kD, false}, {kB, false}, {kC, false}, {kD, false}, {kE, true},  {kE, true},  {kA, true},
        {kE, true},  {kC, false}, {kB, false}, {kC, false}, {kD, false}, {kB, false}, {kB, false},
    };
    // Phrases of four bars: the sixth lies back, the seventh builds up to the top again.
    constexpr int kQuiet = 5;
    constexpr int kBuild = 6;
    int bar = 0;
    band.playHarmony(progression, 0.18, [&band, &bar](double beat, const Harmony& harmony) {
        const int phrase = bar / 4;
        const int inPhrase = bar % 4;
        const int root = bassNote(harmony.root);
        ++bar;
        if (phrase == kQuiet) {
            band.play(beat, pluckedBass, root, 2, 0.45);
            band.play(beat + 2, pluckedBass, root, 2, 0.4);
            band.play(beat, kettleDrum, root, 0, 0.35);
            band.kick(beat, 0.4);
            band.snare(beat + 3, 0.2);
            return;
        }
        const int steps[] = {0, 0, 0, 0, 0, 0, 7, 12};
        for (int i = 0; i < 8; ++i) {
            band.play(beat + i * 0.5, pluckedBass, root + steps[i], 0.5, 0.32);
            band.hat(beat + i * 0.5, i % 2 == 0 ? 0.14 : 0.08);
        }
        if (phrase == kBuild) {
            for (int i = 0; i < 4; ++i) {
                band.kick(beat + i, 0.45);
            }
            // Eighths, then sixteenths, louder bar by bar.
            const double swell = 0.05 * inPhrase;
            band.snareRoll(beat, 4, inPhrase < 2 ? 8 : 16, 0.15 + swell, 0.25 + swell);
        } else {
            band.kick(beat, 0.38);
            band.kick(beat + 1.5, 0.3);
            band.kick(beat + 2, 0.34);
            band.snare(beat + 1, 0.38);
            band.snare(beat + 3, 0.38);
        }
        // Brass stabs where no tune is played: on the one and on the and of two.
        if (phrase == 0 || phrase == kBuild) {
            Chord stab = voicing(harmony);
            for (int& note : stab) {
                note += 12;
            }
            band.play(beat, brass, stab, 0.35, 0.09);
            band.play(beat + 1.5, brass, stab, 0.35, 0.09);
        }
        if (inPhrase == 0) {
            band.crash(beat, 0.2);
        }
        // A tom fill closes every phrase but the build.
        if (inPhrase == 3 && phrase != kBuild) {
            for (int i = 0; i < 8; ++i) {
                band.play(beat + 2 + i * 0.25, tom, 55 - i, 0, 0.22 + 0.02 * i);
            }
        }
    });

    const Line first = {{76, 1}, {79, 1}, {83, 1.5}, {81, 0.5}, {79, 1},   {76, 1}, {72, 2},
                        {74, 1}, {78, 1}, {81, 1},   {79, 0.5}, {78, 0.5}, {78, 3}, {75, 1}};
    const Line second = {{76, 1}, {79, 1}, {83, 1}, {88, 1}, {86, 1.5}, {84, 0.5}, {83, 1},
                         {79, 1}, {81, 1}, {78, 1}, {74, 1}, {78, 1},   {76, 3},   {kRest, 1}};
    const Line third = {{69, 1}, {72, 1}, {76, 2},   {79, 1},   {76, 1}, {72, 2}, {78, 1},
                        {81, 1}, {86, 1}, {84, 0.5}, {81, 0.5}, {83, 2}, {78, 1}, {75, 1}};
    const Line fourth = {{76, 2}, {79, 2}, {78, 2}, {81, 2}, {83, 2}, {79, 1}, {76, 1}, {76, 4}};
    double at = 16;
    for (const Line* line : {&first, &second, &third, &fourth}) {
        band.play(at, *line, brass, 0.3);
        band.play(at, *line, horn, 0.16, -12);
        at += 16;
    }
    return score.mixdown(0.2, 0.8);
}

std::vector<MusicTrack> musicTable() {
    return {
        {"sounds/music/base.ogg", baseTheme},
        {"sounds/music/campaign.ogg", campaignTheme},
        {"sounds/music/battle.ogg", battleTheme},
    };
}

}  // namespace assetgen
