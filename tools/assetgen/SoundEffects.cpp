/*
 * Synthesises the interface and battle effects by giving render a function of time in seconds that
 * sums oscillators and filtered noise. Oscillators, filters and noise sources live outside those
 * functions and are captured by reference, so their state runs on from sample to sample. Longer
 * cues lay finished notes into one buffer with mix, and the effects without parameters finish with
 * normalise, so their inner gains set balance rather than final loudness.
 */
#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// A snare-like hit: filtered noise over a short drum tone.
Samples drumHit(uint64_t seed) {
    Noise noise(seed);
    LowPass filter;
    Oscillator drum;
    return render(0.22, [&](double t) {
        const double rattle = filter.process(noise.white(), 6000) * strike(t, 0.001, 0.05);
        const double tone = drum.sine(glide(t, 240, 160, 0.05)) * strike(t, 0.001, 0.04);
        return 0.7 * rattle + 0.6 * tone;
    });
}

// A brassy note: a saw whose brightness swells in and a gentle vibrato.
Samples bugleNote(double frequency, double seconds) {
    Oscillator tone;
    LowPass filter;
    return render(seconds, [&](double t) {
        // The pitch sways by 0.6% at 5.5 Hz, reaching full depth at 0.15 s, so a 0.1 s note gets
        // at most two thirds of it.
        const double vibrato =
            1 + 0.006 * std::sin(2 * std::numbers::pi * 5.5 * t) * std::min(t / 0.15, 1.0);
        const double brightness = 900 + 2600 * std::min(t / 0.04, 1.0);
        // Fades the last 30 ms to zero so the note does not end in a click.
        const double release = std::min(1.0, (seconds - t) / 0.03);
        const double level = std::min(t / 0.012, 1.0) * release * (0.8 + 0.2 * decay(t, 0.08));
        return filter.process(tone.saw(frequency * vibrato, 12), brightness) * level;
    });
}

}  // namespace

Samples metallicNote(double frequency, double seconds, double ring) {
    Oscillator fundamental;
    Oscillator second;
    Oscillator inharmonic;
    return render(seconds, [&](double t) {
        const double body = 0.6 * fundamental.sine(frequency) * strike(t, 0.002, ring);
        const double upper = 0.25 * second.sine(frequency * 2) * strike(t, 0.002, ring * 0.5);
        // 2.76 is not a whole multiple of the fundamental, which is what makes the note sound like
        // struck metal.
        const double shimmer =
            0.12 * inharmonic.sine(frequency * 2.76) * strike(t, 0.001, ring * 0.25);
        return body + upper + shimmer;
    });
}

Samples buttonClick() {
    Noise noise(101);
    LowPass body;
    Oscillator tick;
    Oscillator thock;
    Samples samples = render(0.07, [&](double t) {
        const double raw = noise.white();
        // Raw noise minus its low-passed copy leaves the high part. Both terms need the same
        // sample, hence the single draw into `raw`.
        const double crisp = (raw - body.process(raw, 2500)) * strike(t, 0.0005, 0.004);
        const double pitch = tick.sine(glide(t, 2200, 900, 0.025)) * strike(t, 0.0008, 0.012);
        const double low = thock.sine(180) * strike(t, 0.001, 0.015);
        return 0.35 * crisp + 0.6 * pitch + 0.4 * low;
    });
    normalise(samples, 0.7);
    return samples;
}

Samples coinCollect() {
    Samples samples;
    mix(samples, metallicNote(987.77, 0.12, 0.08), 0, 0.8);
    mix(samples, metallicNote(1318.51, 0.38, 0.14), 0.075, 1.0);
    normalise(samples, 0.8);
    return samples;
}

Samples unitDeploy() {
    Samples samples;
    mix(samples, drumHit(202), 0, 0.9);
    const double notes[] = {392.0, 523.25, 659.25};
    double at = 0.06;
    for (double note : notes) {
        mix(samples, bugleNote(note, 0.1), at, 0.6);
        // Notes start at 0.06, 0.15 and 0.24 s and last 0.1 s, so each overlaps the next by 10 ms;
        // the long last note enters at 0.33 s.
        at += 0.09;
    }
    mix(samples, bugleNote(783.99, 0.3), at, 0.65);
    normalise(samples, 0.8);
    return samples;
}

Samples explosion() {
    Noise noise(303);
    Noise sparks(304);
    LowPass roar;
    LowPass rumble;
    Oscillator thump;
    Samples samples = render(1.2, [&](double t) {
        const double cutoff = glide(t, 3200, 220, 0.7);
        const double body = roar.process(noise.white(), cutoff) * strike(t, 0.003, 0.32);
        const double deep = rumble.process(noise.white(), 120) * strike(t, 0.01, 0.4);
        const double low = thump.sine(glide(t, 75, 32, 0.3)) * strike(t, 0.002, 0.16);
        // The first draw decides whether a spark occurs and the second gives its level; reusing
        // the first would make every spark positive and nearly equal.
        const double crackle = sparks.white() > 0.985 ? sparks.white() * decay(t, 0.18) : 0;
        const double tail = std::min(1.0, (1.2 - t) / 0.05);
        return (2.2 * body + 6.0 * deep + 0.7 * low + 0.35 * crackle) * tail;
    });
    normalise(samples, 0.9);
    return samples;
}

}  // namespace assetgen
