// Building blocks for synthesised sound effects: oscillators, seeded noise, a filter, envelopes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Random.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Mono samples from -1 to 1.
using Samples = std::vector<float>;

// `seconds` of sound, each sample given by `sample(t)` with t in seconds from the start.
Samples render(double seconds, const std::function<double(double t)>& sample);
// `seconds` of silence.
Samples silence(double seconds);
// Cuts or pads the sound to exactly `seconds`, so that a loop keeps its rhythm.
void setLength(Samples& samples, double seconds);
// Scales the sound so that its loudest sample reaches `peak`.
void normalise(Samples& samples, double peak);
// Fades the first `in` seconds up from silence and the last `out` seconds down to it, so that a
// sound (or a loop's restart) never clicks.
void fadeEdges(Samples& samples, double in, double out);
// Adds `from`, scaled by `gain`, into `into` starting `at` seconds; `into` grows as needed.
void mix(Samples& into, const Samples& from, double at, double gain);

// An oscillator that keeps its phase, so that its frequency may glide from sample to sample.
class Oscillator {
public:
    double sine(double frequency);
    // A band-limited-sounding saw: the sum of its first `harmonics` partials.
    double saw(double frequency, int harmonics);
    // A saw with every partial, its step smoothed so that it does not alias: bright and cheap,
    // for long notes and chords.
    double brightSaw(double frequency);

private:
    double advance(double frequency);
    double phase_ = 0;  // in cycles, 0 to 1
};

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(uint64_t seed) : random_(seed) {}
    double white() { return random_.between(-1, 1); }

private:
    Random random_;
};

// A one-pole low-pass filter.
class LowPass {
public:
    double process(double input, double cutoff);

private:
    double state_ = 0;
    // The coefficient of the last cutoff, worked out again only when the cutoff changes.
    double cutoff_ = -1;
    double coefficient_ = 0;
};

// A state-variable band-pass filter: passes a band around `centre` Hz; `damping` from about 0.1
// (narrow, ringing) to 2 (wide).
class BandPass {
public:
    double process(double input, double centre, double damping);

private:
    double low_ = 0;
    double band_ = 0;
};

// exp(-t / time): a natural decay.
double decay(double t, double time);
// A linear rise over `attack` seconds followed by a natural decay.
double strike(double t, double attack, double time);
// A frequency gliding exponentially from `from` to `to` over `time` seconds, then holding.
double glide(double t, double from, double to, double time);

}  // namespace assetgen
