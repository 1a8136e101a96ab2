/*
 * Synthesises the aeroplane's drone and the flag's call from oscillators and filtered noise, and
 * lists both with their paths. Each sound is rendered or mixed at its full length first and
 * brought to its final level last. Oscillators and filters carry their state from sample to
 * sample, so they live outside the render callbacks.
 */
#include "PowerSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One brassy note with a soft attack and release.
Samples bugle(double frequency, double seconds) {
    Oscillator tone;
    LowPass filter;
    return render(seconds, [&](double t) {
        // The vibrato, 5 swings a second of at most 0.5 percent, grows over the first 0.2 seconds
        // so that the note starts steady.
        const double vibrato = 1 + 0.005 * std::sin(kTwoPi * 5 * t) * std::min(t / 0.2, 1.0);
        const double brightness = 800 + 2400 * std::min(t / 0.05, 1.0);
        // The level rises in 15 ms and falls to zero over the last 40 ms; a 0.22 second note
        // begins to fade at 0.18.
        const double level = std::min(t / 0.015, 1.0) * std::min(1.0, (seconds - t) / 0.04);
        return filter.process(tone.saw(frequency * vibrato, 10), brightness) * level;
    });
}

}  // namespace

Samples planeDrone() {
    constexpr double kLength = 1.0;
    Oscillator engine;
    Oscillator overtone;
    Noise noise(311);
    LowPass wind;
    BandPass prop;
    // Every frequency is a whole number of cycles a second, so the loop joins without a seam.
    Samples samples = render(kLength, [&](double t) {
        // The throb swings between 0.5 and 1, so the engine never drops out.
        const double throb = 0.75 + 0.25 * std::sin(kTwoPi * 9 * t);
        const double hum = 0.55 * engine.saw(72, 8) + 0.2 * overtone.sine(144);
        const double air = 1.6 * wind.process(noise.white(), 500);
        const double blade = 0.5 * prop.process(noise.white(), 280, 0.3) * throb;
        return hum * throb + air + blade;
    });
    setLength(samples, kLength);
    normalise(samples, 0.5);
    return samples;
}

Samples flagRallyCall() {
    // The length fits the last note exactly: it starts at 0.80 and lasts 0.6. A longer call needs
    // more silence here.
    Samples samples = silence(1.4);
    Noise noise(419);
    LowPass snare;
    // A short roll, the hits closing up.
    for (int hit = 0; hit < 6; ++hit) {
        // Start times run from 0 to 0.25 seconds while the gain climbs from 0.6 to 1.0, and the
        // last hit still sounds as the first note enters at 0.32.
        const double at = 0.05 * hit;
        mix(samples,
            render(0.12,
                   [&](double t) {
                       return snare.process(noise.white(), 5000) * strike(t, 0.001, 0.035);
                   }),
            at, 0.6 + 0.08 * hit);
    }
    mix(samples, bugle(392, 0.22), 0.32, 0.8);
    mix(samples, bugle(523.25, 0.22), 0.56, 0.85);
    mix(samples, bugle(659.25, 0.6), 0.80, 0.9);
    fadeEdges(samples, 0.002, 0.05);
    normalise(samples, 0.6);
    return samples;
}

std::vector<Sound> powerSounds() {
    return {
        {"sounds/powers/plane.wav", planeDrone},
        {"sounds/powers/flag.wav", flagRallyCall},
    };
}

}  // namespace assetgen
