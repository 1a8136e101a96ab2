/*
 * Builds sounds as buffers of samples at kSampleRate: a sound is rendered from a function of time,
 * then mixed, faded and normalised in place. Times are in seconds, rounded to the nearest sample.
 * Oscillators and filters carry state from call to call, so they need one call per sample, in
 * order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Samples render(double seconds, const std::function<double(double t)>& sample) {
    const auto count = static_cast<size_t>(std::lround(seconds * kSampleRate));
    Samples samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    }
    return samples;
}

Samples silence(double seconds) {
    return Samples(static_cast<size_t>(std::lround(seconds * kSampleRate)));
}

void setLength(Samples& samples, double seconds) {
    samples.resize(static_cast<size_t>(std::lround(seconds * kSampleRate)));
}

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // An empty or silent buffer has no peak to divide by and stays as it is.
    if (loudest <= 0) {
        return;
    }
    const auto scale = static_cast<float>(peak / loudest);
    for (float& sample : samples) {
        sample *= scale;
    }
}

void fadeEdges(Samples& samples, double in, double out) {
    const size_t rise =
        std::min(samples.size(), static_cast<size_t>(std::lround(in * kSampleRate)));
    for (size_t i = 0; i < rise; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(rise);
    }
    const size_t fall =
        std::min(samples.size(), static_cast<size_t>(std::lround(out * kSampleRate)));
    const size_t start = samples.size() - fall;
    for (size_t i = 0; i < fall; ++i) {
        // Ends exactly on zero: a fall of 4 samples scales them by 0.75, 0.5, 0.25 and 0.
        samples[start + i] *= static_cast<float>(fall - 1 - i) / static_cast<float>(fall);
    }
}

void mix(Samples& into, const Samples& from, double at, double gain) {
    // The offset must not be negative, as the index is unsigned.
    const auto start = static_cast<size_t>(std::lround(at * kSampleRate));
    if (into.size() < start + from.size()) {
        into.resize(start + from.size());
    }
    for (size_t i = 0; i < from.size(); ++i) {
        into[start + i] += static_cast<float>(from[i] * gain);
    }
}

double Oscillator::advance(double frequency) {
    // Returns the phase before the step, so a new pitch bends the wave without a jump.
    const double current = phase_;
    phase_ += frequency / kSampleRate;
    phase_ -= std::floor(phase_);
    return current;
}

double Oscillator::sine(double frequency) {
    return std::sin(2 * std::numbers::pi * advance(frequency));
}

double Oscillator::saw(double frequency, int harmonics) {
    const double phase = advance(frequency);
    double sum = 0;
    // Sums sines at 1/k strength; the highest, harmonics times frequency, should stay below half
    // the sample rate to avoid aliasing.
    for (int k = 1; k <= harmonics; ++k) {
        sum += std::sin(2 * std::numbers::pi * k * phase) / k;
    }
    return sum * 2 / std::numbers::pi;
}

double Oscillator::brightSaw(double frequency) {
    // The cap of half a cycle keeps the two blend zones from overlapping.
    const double step = std::min(frequency / kSampleRate, 0.5);
    const double phase = advance(frequency);
    double value = 2 * phase - 1;
    // A short polynomial blend across the wrap (in phase units of one sample's step).
    if (phase < step) {
        const double x = phase / step;
        // At the wrap x is 0 and the value -1 becomes 0; at x = 1 the correction vanishes.
        value -= x + x - x * x - 1;
    } else if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        value -= x * x + x + x + 1;
    }
    return value;
}

double LowPass::process(double input, double cutoff) {
    if (cutoff != cutoff_) {
        cutoff_ = cutoff;
        coefficient_ = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
    }
    state_ += coefficient_ * (input - state_);
    return state_;
}

double BandPass::process(double input, double centre, double damping) {
    // The cap on the centre limits f to 2 sin(pi / 6) = 1, which keeps the feedback loop from
    // running away at high pitches.
    const double f =
        2 * std::sin(std::numbers::pi * std::min(centre, kSampleRate / 6.0) / kSampleRate);
    low_ += f * band_;
    const double high = input - low_ - damping * band_;
    band_ += f * high;
    return band_;
}

double decay(double t, double time) {
    return std::exp(-t / time);
}

double strike(double t, double attack, double time) {
    // An attack of 0 goes straight to the decay, so nothing is divided by zero.
    return t < attack ? t / attack : decay(t - attack, time);
}

double glide(double t, double from, double to, double time) {
    // Moves by equal ratios: from 400 to 100 it passes 200 halfway, then holds 100. Both ends must
    // be above zero.
    return from * std::pow(to / from, std::min(t / time, 1.0));
}

}  // namespace assetgen
