/*
 * Synthesises the sounds a unit makes when it attacks, moves, waits or dies. addUnitSounds adds
 * four table entries whose lambdas call the effects a UnitVoice points to, so nothing is rendered
 * until an entry is called. Filters and oscillators are declared outside the render lambdas and
 * captured by reference, because their state has to carry over from one sample to the next.
 * Compound effects are layered with mix at start times in seconds. Where an effect sums its own
 * layers, normalise comes last, since the gains can add up to well over full scale.
 */
#include "UnitSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SoundEffects.h"

namespace assetgen {

// The lambdas hold copies of the voice and the pitch, so the entries stay valid after the caller's
// UnitVoice is gone.
void addUnitSounds(std::vector<Sound>& table, const std::string& name, const UnitVoice& voice) {
    const std::string stem = "sounds/units/" + name;
    const double pitch = voice.pitch;
    table.push_back({stem + "_attack.wav", [voice, pitch] { return voice.attack(pitch); }});
    table.push_back({stem + "_run.wav", [voice, pitch] { return voice.run(pitch); }});
    table.push_back({stem + "_stay.wav", [voice, pitch] { return voice.stay(pitch); }});
    table.push_back({stem + "_die.wav", [voice, pitch] { return voice.die(pitch); }});
}

namespace voices {

namespace {

// Noise's seed from a pitch, so that kinds sharing a voice do not share their noise.
uint64_t seedFor(uint64_t base, double pitch) {
    // Base 11 gives 11997 at pitch 1 and 12097 at pitch 1.1. The same base and pitch always give
    // the same seed, so a sound comes out the same on every run; pitches less than about 0.001
    // apart can round to one seed.
    return base * 1000 + static_cast<uint64_t>(std::lround(pitch * 997));
}

// One boot on gravel: a dull thump and a short crunch.
Samples step(uint64_t seed, double pitch, double weight) {
    Noise noise(seed);
    LowPass thump;
    BandPass crunch;
    return render(0.12, [&](double t) {
        // One noise value per sample feeds both filters, so thump and crunch are two bands of the
        // same noise. The weight acts twice on the thump: 1.4 stretches its 0.025 to 0.035 and
        // raises its gain from 2.2 to 3.08, while the crunch stays as it is.
        const double raw = noise.white();
        const double low = thump.process(raw, 500 * pitch) * strike(t, 0.002, 0.025 * weight);
        const double grit = crunch.process(raw, 2600 * pitch, 1.2) * strike(t, 0.001, 0.018);
        return 2.2 * weight * low + 0.5 * grit;
    });
}

// A whoosh through the air, its band rising from `from` to `to` Hz.
Samples swish(uint64_t seed, double from, double to, double seconds) {
    Noise noise(seed);
    BandPass band;
    return render(seconds, [&](double t) {
        // The sine is 0 at both ends and 1 in the middle. Squaring it flattens the ends, so the
        // whoosh starts and stops without a click; a quarter of the way in the level is 0.5.
        const double shape = std::sin(std::numbers::pi * t / seconds);
        return band.process(noise.white(), glide(t, from, to, seconds), 0.5) * shape * shape;
    });
}

// A short, hard knock of something heavy.
Samples thud(uint64_t seed, double pitch) {
    Noise noise(seed);
    LowPass body;
    Oscillator tone;
    return render(0.2, [&](double t) {
        // The noise gives the impact and the sine its depth, falling an octave from 110 to 55 Hz
        // at pitch 1. Both share one envelope, so they are heard as a single knock.
        const double knock = body.process(noise.white(), 260 * pitch) * strike(t, 0.002, 0.05);
        return 3.0 * knock +
               0.6 * tone.sine(glide(t, 110 * pitch, 55 * pitch, 0.08)) * strike(t, 0.002, 0.05);
    });
}

// A gunshot: a crack, a bang and a short rumble.
Samples gunshot(uint64_t seed, double pitch, double weight) {
    Noise noise(seed);
    LowPass crack;
    LowPass bang;
    LowPass rumble;
    Oscillator boom;
    return render(0.45, [&](double t) {
        const double raw = noise.white();
        // Taking the low-passed noise away from the raw noise leaves the part above roughly 1800
        // Hz. That cutoff does not follow the pitch, so a deeper gun keeps the same sharp crack.
        const double sharp = (raw - crack.process(raw, 1800)) * strike(t, 0.0003, 0.01);
        const double body = bang.process(raw, 2600 * pitch) * strike(t, 0.0008, 0.05 * weight);
        const double tail = rumble.process(raw, 500 * pitch) * strike(t, 0.005, 0.12 * weight);
        const double low =
            boom.sine(glide(t, 170 * pitch, 60 * pitch, 0.06)) * strike(t, 0.001, 0.04 * weight);
        return 0.7 * sharp + 1.4 * body + 2.0 * tail + 0.5 * low;
    });
}

}  // namespace

Samples rifleShot(double pitch) {
    Samples samples = gunshot(seedFor(11, pitch), pitch, 1.0);
    normalise(samples, 0.8);
    return samples;
}

Samples sniperShot(double pitch) {
    // The seed comes from the voice's pitch, the sound from 0.85 of it. Weight 1.6 lengthens the
    // body from 0.05 to 0.08 and the rumble from 0.12 to 0.192.
    const Samples shot = gunshot(seedFor(12, pitch), pitch * 0.85, 1.6);
    Samples samples;
    // The shot lasts 0.45 s, so the echoes overlap it and each other. The last one ends at 0.79 s,
    // which means the bolt at 0.62 s is heard over its fading tail.
    mix(samples, shot, 0, 1.0);
    mix(samples, shot, 0.16, 0.3);  // the echo from far away
    mix(samples, shot, 0.34, 0.1);
    // The bolt worked back and forth.
    mix(samples, metallicNote(2400 * pitch, 0.05, 0.01), 0.62, 0.25);
    mix(samples, metallicNote(2000 * pitch, 0.05, 0.01), 0.72, 0.25);
    normalise(samples, 0.85);
    return samples;
}

Samples bayonetSlash(double pitch) {
    Samples samples;
    mix(samples, swish(seedFor(13, pitch), 700 * pitch, 3200 * pitch, 0.16), 0, 1.0);
    // The thud starts 0.01 s before the whoosh ends, so that no gap opens between swing and hit.
    mix(samples, thud(seedFor(14, pitch), pitch), 0.15, 0.8);
    normalise(samples, 0.75);
    return samples;
}

Samples shovelStrike(double pitch) {
    Samples samples;
    mix(samples, swish(seedFor(15, pitch), 400 * pitch, 1600 * pitch, 0.2), 0, 1.0);
    // Ring and thud share one start time, just before the 0.2 s swing ends, so they sound as one
    // blow.
    mix(samples, metallicNote(470 * pitch, 0.4, 0.12), 0.19, 0.7);
    mix(samples, thud(seedFor(16, pitch), pitch), 0.19, 0.6);
    normalise(samples, 0.75);
    return samples;
}

Samples healChime(double pitch) {
    Samples samples;
    // At pitch 1 these are the notes C6, E6 and G6, a rising major chord. They start 0.07 s apart
    // but last 0.3 s or more, so they ring together.
    mix(samples, metallicNote(1046.5 * pitch, 0.3, 0.12), 0, 0.6);
    mix(samples, metallicNote(1318.5 * pitch, 0.3, 0.12), 0.07, 0.6);
    mix(samples, metallicNote(1568.0 * pitch, 0.4, 0.18), 0.14, 0.7);
    normalise(samples, 0.55);
    return samples;
}

Samples mortarLaunch(double pitch) {
    Noise noise(seedFor(17, pitch));
    LowPass puff;
    Oscillator pop;
    Oscillator tube;
    Samples samples = render(0.5, [&](double t) {
        const double low =
            pop.sine(glide(t, 230 * pitch, 80 * pitch, 0.07)) * strike(t, 0.002, 0.07);
        const double air = puff.process(noise.white(), 700 * pitch) * strike(t, 0.001, 0.1);
        // The tube's note holds 330 Hz while the pop falls from 230 to 80 Hz.
        const double ring = tube.sine(330 * pitch) * strike(t, 0.004, 0.09);
        return low + 2.5 * air + 0.25 * ring;
    });
    normalise(samples, 0.8);
    return samples;
}

Samples cannonFire(double pitch) {
    Noise noise(seedFor(18, pitch));
    LowPass roar;
    Oscillator thump;
    Samples samples = render(0.9, [&](double t) {
        const double raw = noise.white();
        // The cutoff slides from 5000 down to 260 Hz in 0.4 s, so the blast opens bright and turns
        // into a dull roar.
        const double blast =
            roar.process(raw, glide(t, 5000 * pitch, 260 * pitch, 0.4)) * strike(t, 0.001, 0.2);
        const double low =
            thump.sine(glide(t, 95 * pitch, 36 * pitch, 0.25)) * strike(t, 0.002, 0.18);
        return 1.8 * blast + 0.9 * low;
    });
    normalise(samples, 0.9);
    return samples;
}

// The pitch is left unnamed because it has no effect here; the parameter is needed to match
// VoiceEffect.
Samples shellBlast(double) {
    return explosion();
}

Samples footsteps(double pitch) {
    // Two steps a cycle, so that the loop marches evenly.
    Samples samples = silence(0.56);
    mix(samples, step(seedFor(21, pitch), pitch, 1.0), 0.0, 1.0);
    // The second step falls at half of the 0.56 s loop, so the gap to the next round's first step
    // is also 0.28 s. Its slightly higher pitch and own seed tell the two feet apart.
    mix(samples, step(seedFor(22, pitch), pitch * 1.06, 1.0), 0.28, 0.9);
    setLength(samples, 0.56);
    normalise(samples, 0.5);
    return samples;
}

Samples gunCrewAdvance(double pitch) {
    // Heavier steps over the creak and rumble of a towed gun.
    Noise noise(seedFor(23, pitch));
    LowPass wheels;
    Samples samples = render(0.8, [&](double t) {
        // The wobble swings between 0.4 and 1.0 with a period of 0.4 s. The loop length must stay
        // a whole multiple of that, here two, or the rumble would jump in loudness at the seam.
        const double wobble = 0.7 + 0.3 * std::sin(2 * std::numbers::pi * t / 0.4);
        return 2.5 * wheels.process(noise.white(), 140 * pitch) * wobble;
    });
    mix(samples, step(seedFor(24, pitch), pitch * 0.9, 1.4), 0.0, 1.0);
    mix(samples, step(seedFor(25, pitch), pitch * 0.95, 1.4), 0.4, 0.9);
    setLength(samples, 0.8);
    normalise(samples, 0.5);
    return samples;
}

Samples incomingWhistle(double pitch) {
    Oscillator tone;
    Samples samples = render(0.9, [&](double t) {
        // Two ramps multiplied: up over the first 0.15 s and down over the last 0.1 s, each capped
        // at 1. The level is 0.5 at 0.075 s and again at 0.85 s.
        const double level = std::min(t / 0.15, 1.0) * std::min((0.9 - t) / 0.1, 1.0);
        return tone.sine(glide(t, 1900 * pitch, 700 * pitch, 0.9)) * level;
    });
    normalise(samples, 0.45);
    return samples;
}

Samples gearRustle(double pitch) {
    // Mostly quiet: a shuffle of cloth and a clink of kit, once a loop.
    Samples samples = silence(1.6);
    Noise noise(seedFor(31, pitch));
    BandPass cloth;
    // The cloth sounds from 0.3 to 0.55 s and the clink from 1.05 to 1.13 s, so the loop's seam
    // falls in silence.
    mix(samples,
        render(0.25,
               [&](double t) {
                   const double shape = std::sin(std::numbers::pi * t / 0.25);
                   return cloth.process(noise.white(), 1800 * pitch, 1.0) * shape;
               }),
        0.3, 1.0);
    mix(samples, metallicNote(1900 * pitch, 0.08, 0.015), 1.05, 0.25);
    setLength(samples, 1.6);
    normalise(samples, 0.3);
    return samples;
}

Samples gunCrewIdle(double pitch) {
    // The rustle arrives already normalised to 0.3, so the barrel's gain of 0.2 is relative to
    // that level. The note fills 0.7 to 0.95 s, between the cloth and the clink.
    Samples samples = gearRustle(pitch * 0.9);
    mix(samples, metallicNote(300 * pitch, 0.25, 0.06), 0.7, 0.2);  // a hand on the barrel
    setLength(samples, 1.6);
    normalise(samples, 0.3);
    return samples;
}

Samples fuseHiss(double pitch) {
    Noise noise(seedFor(33, pitch));
    LowPass dull;
    Samples samples = render(0.5, [&](double t) {
        const double raw = noise.white();
        const double shape = std::sin(std::numbers::pi * t / 0.5);
        // Raw noise less its part below about 3000 Hz leaves the hiss. The cutoff is fixed, so the
        // pitch changes only the noise's seed.
        return (raw - dull.process(raw, 3000)) * shape;
    });
    normalise(samples, 0.3);
    return samples;
}

Samples soldierFall(double pitch) {
    // A short groan (a saw through two vowel bands, falling in pitch), then the body on the ground.
    Oscillator voice;
    BandPass first;
    BandPass second;
    Samples samples = render(0.45, [&](double t) {
        // The voice rises within 0.02 s, dies away, and is forced to 0 over the last 0.05 s so
        // that the groan does not end in a click.
        const double level =
            std::min(t / 0.02, 1.0) * decay(t, 0.16) * std::min((0.45 - t) / 0.05, 1.0);
        const double source = voice.saw(glide(t, 190 * pitch, 105 * pitch, 0.4), 24);
        return (first.process(source, 700 * pitch, 0.3) +
                0.6 * second.process(source, 1150 * pitch, 0.3)) *
               level;
    });
    // The body lands at 0.38 s, while the groan, which ends at 0.45 s, is still fading.
    mix(samples, thud(seedFor(41, pitch), pitch * 0.8), 0.38, 1.2);
    normalise(samples, 0.75);
    return samples;
}

Samples gunWreck(double pitch) {
    Samples samples;
    // The cannon's shot is reused at a higher pitch, which also changes its seed. It comes in
    // normalised to 0.9, so half of it leaves room for the metal and the final thud.
    mix(samples, cannonFire(pitch * 1.4), 0, 0.5);
    mix(samples, metallicNote(310 * pitch, 0.6, 0.2), 0.03, 0.6);
    mix(samples, metallicNote(517 * pitch, 0.5, 0.15), 0.05, 0.5);
    mix(samples, thud(seedFor(42, pitch), pitch * 0.7), 0.35, 1.0);
    normalise(samples, 0.85);
    return samples;
}

Samples dudThud(double pitch) {
    Samples samples = thud(seedFor(43, pitch), pitch);
    normalise(samples, 0.6);
    return samples;
}

}  // namespace voices

}  // namespace assetgen
