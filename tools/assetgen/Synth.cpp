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

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0) {
        return;
    }
    const auto scale = static_cast<float>(peak / loudest);
    for (float& sample : samples) {
        sample *= scale;
    }
}

void fadeOut(Samples& samples, double seconds) {
    const size_t length =
        std::min(samples.size(), static_cast<size_t>(std::lround(seconds * kSampleRate)));
    const size_t start = samples.size() - length;
    for (size_t i = 0; i < length; ++i) {
        samples[start + i] *= static_cast<float>(length - 1 - i) / static_cast<float>(length);
    }
}

void mix(Samples& into, const Samples& from, double at, double gain) {
    const auto start = static_cast<size_t>(std::lround(at * kSampleRate));
    if (into.size() < start + from.size()) {
        into.resize(start + from.size());
    }
    for (size_t i = 0; i < from.size(); ++i) {
        into[start + i] += static_cast<float>(from[i] * gain);
    }
}

double Oscillator::advance(double frequency) {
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
    for (int k = 1; k <= harmonics; ++k) {
        sum += std::sin(2 * std::numbers::pi * k * phase) / k;
    }
    return sum * 2 / std::numbers::pi;
}

double LowPass::process(double input, double cutoff) {
    const double coefficient = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
    state_ += coefficient * (input - state_);
    return state_;
}

double decay(double t, double time) {
    return std::exp(-t / time);
}

double strike(double t, double attack, double time) {
    return t < attack ? t / attack : decay(t - attack, time);
}

double glide(double t, double from, double to, double time) {
    return from * std::pow(to / from, std::min(t / time, 1.0));
}

}  // namespace assetgen
