/*
 * Synthesises single notes and drum hits, one function per instrument. Each function creates its
 * own oscillators, noise and filters, then hands render a length and a lambda that computes the
 * sample at time t. The lambda captures those sources by reference because they carry their state
 * from one sample to the next, so every one must be called once per sample and serve one voice.
 * Pitched notes shape a filtered saw, mostly with a sine beneath it, while drums mix gliding sines
 * with short bursts of filtered noise.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// 0 to 1 over `attack` seconds, held until `hold`, then down to 0 over `release` seconds.
double envelope(double t, double attack, double hold, double release) {
    // The stages are tested in order of time, so `hold` counts from the start of the note and
    // includes the attack.
    if (t < attack) {
        return t / attack;
    }
    if (t < hold) {
        return 1;
    }
    // For brass held 0.5 s with a 0.09 s release, t = 0.545 gives 1 - 0.045 / 0.09 = 0.5. The
    // floor keeps later times at silence instead of a negative, inverted level.
    return std::max(0.0, 1 - (t - hold) / release);
}

// A vibrato that starts after `delay` seconds and reaches `depth` (a fraction of the pitch).
double vibrato(double t, double rate, double depth, double delay) {
    // The clamp keeps the factor at exactly 1 before the delay, so short notes stay steady. With
    // brass's delay of 0.18 s the full depth is reached at 0.48 s, where 440 Hz sways by 2.2 Hz
    // each way.
    const double swell = std::clamp((t - delay) / 0.3, 0.0, 1.0);
    return 1 + depth * swell * std::sin(kTwoPi * rate * t);
}

}  // namespace

Samples brass(double frequency, double seconds) {
    constexpr double kRelease = 0.09;
    Oscillator tone;
    Oscillator under;
    LowPass filter;
    // The release is added to the rendered length so that the envelope reaches zero at the end and
    // the note does not stop with a click.
    return render(seconds + kRelease, [&](double t) {
        const double level = envelope(t, 0.025, seconds, kRelease);
        const double wobble = vibrato(t, 5.2, 0.005, 0.18);
        // The attack blares, then the tone settles a little darker.
        const double brightness =
            frequency * (2.5 + 3.5 * std::min(t / 0.05, 1.0) * (0.75 + 0.25 * decay(t, 0.25)));
        const double body =
            0.8 * tone.brightSaw(frequency * wobble) + 0.3 * under.sine(frequency * wobble);
        // The cutoff follows the pitch, starting at 2.5 times the frequency (1100 Hz for 440 Hz),
        // and the cap keeps high notes from turning shrill.
        return filter.process(body, std::min(brightness, 7000.0)) * level;
    });
}

Samples horn(double frequency, double seconds) {
    constexpr double kRelease = 0.2;
    Oscillator tone;
    Oscillator round;
    LowPass filter;
    LowPass second;
    return render(seconds + kRelease, [&](double t) {
        const double level = envelope(t, 0.07, seconds, kRelease);
        const double wobble = vibrato(t, 4.6, 0.004, 0.3);
        const double body =
            0.5 * tone.brightSaw(frequency * wobble) + 0.6 * round.sine(frequency * wobble);
        const double cutoff = std::min(frequency * 3.0, 2400.0);
        // Two filters in series cut the overtones more steeply than one. Each needs its own
        // object, since both run on every sample.
        return second.process(filter.process(body, cutoff), cutoff) * level;
    });
}

Samples strings(const std::vector<double>& frequencies, double seconds) {
    constexpr double kRelease = 0.7;
    // Two players a hair apart on each note make a section of it.
    std::vector<Oscillator> players(frequencies.size() * 2);
    LowPass filter;
    LowPass second;
    // Divides by the number of notes, so the list must not be empty. With the 0.5 below, the sum
    // becomes the mean of all players, and a fuller chord is no louder.
    const double spread = 1.0 / static_cast<double>(frequencies.size());
    return render(seconds + kRelease, [&](double t) {
        const double level = envelope(t, 0.35, seconds, kRelease);
        double sum = 0;
        for (size_t i = 0; i < frequencies.size(); ++i) {
            // A 440 Hz note is played at about 441.2 and 438.8 Hz, which beat slowly against each
            // other.
            sum += players[2 * i].brightSaw(frequencies[i] * 1.0028);
            sum += players[2 * i + 1].brightSaw(frequencies[i] * 0.9972);
        }
        return second.process(filter.process(sum * spread * 0.5, 1500), 1800) * level;
    });
}

Samples pluckedBass(double frequency, double seconds) {
    const double length = seconds + 0.05;
    Oscillator tone;
    Oscillator fundamental;
    LowPass filter;
    return render(length, [&](double t) {
        // The second factor fades the last 0.04 s to zero, because the strike may still be
        // sounding when the note ends.
        const double level = strike(t, 0.004, 0.28) * std::min(1.0, (length - t) / 0.04);
        const double cutoff = 200 + 1800 * decay(t, 0.08);
        const double body = 0.6 * tone.brightSaw(frequency) + 0.7 * fundamental.sine(frequency);
        return filter.process(body, cutoff) * level;
    });
}

Samples tuba(double frequency, double seconds) {
    constexpr double kRelease = 0.08;
    Oscillator tone;
    Oscillator fundamental;
    LowPass filter;
    return render(seconds + kRelease, [&](double t) {
        const double level = envelope(t, 0.03, seconds, kRelease) * (0.75 + 0.25 * decay(t, 0.15));
        const double body = 0.45 * tone.brightSaw(frequency) + 0.8 * fundamental.sine(frequency);
        return filter.process(body, 520) * level;
    });
}

Samples kickDrum() {
    Oscillator thump;
    Noise noise(811);
    LowPass click;
    return render(0.35, [&](double t) {
        const double body = thump.sine(glide(t, 120, 46, 0.07)) * strike(t, 0.002, 0.14);
        const double attack = click.process(noise.white(), 3000) * strike(t, 0.0005, 0.006);
        return 0.95 * body + 0.4 * attack;
    });
}

Samples snareDrum(uint64_t seed) {
    Noise noise(seed);
    LowPass filter;
    LowPass body;
    Oscillator drum;
    return render(0.25, [&](double t) {
        const double raw = noise.white();
        // Both filters must take the same noise sample, as only then does subtracting half of the
        // low part thin out the bottom of the rattle.
        const double rattle =
            (filter.process(raw, 7000) - 0.5 * body.process(raw, 900)) * strike(t, 0.001, 0.06);
        const double tone = drum.sine(glide(t, 250, 175, 0.04)) * strike(t, 0.001, 0.045);
        return 0.75 * rattle + 0.55 * tone;
    });
}

Samples tomDrum(double frequency) {
    Oscillator drum;
    Noise noise(823);
    LowPass filter;
    return render(0.5, [&](double t) {
        const double tone =
            drum.sine(glide(t, frequency * 1.5, frequency, 0.05)) * strike(t, 0.002, 0.2);
        const double skin = filter.process(noise.white(), 2500) * strike(t, 0.001, 0.02);
        return 0.9 * tone + 0.3 * skin;
    });
}

Samples timpani(double frequency) {
    Oscillator first;
    Oscillator second;
    Oscillator third;
    Noise noise(829);
    LowPass filter;
    return render(1.6, [&](double t) {
        const double settle = glide(t, 1.02, 1.0, 0.1);
        // The partials lie at 1, 1.5 and 1.98 times the pitch, so 100 Hz adds 150 and 198 Hz. The
        // higher ones get shorter strikes, leaving the fundamental to ring alone.
        const double tone = 0.8 * first.sine(frequency * settle) * strike(t, 0.004, 0.55) +
                            0.35 * second.sine(frequency * 1.5 * settle) * strike(t, 0.004, 0.3) +
                            0.2 * third.sine(frequency * 1.98 * settle) * strike(t, 0.004, 0.2);
        const double mallet = filter.process(noise.white(), 1200) * strike(t, 0.001, 0.03);
        return tone + 0.4 * mallet;
    });
}

Samples hiHat(uint64_t seed) {
    Noise noise(seed);
    LowPass low;
    return render(0.08, [&](double t) {
        const double raw = noise.white();
        // Noise minus its own low-passed copy leaves the part above the cutoff, which makes a
        // high-pass filter.
        return (raw - low.process(raw, 6500)) * strike(t, 0.0005, 0.018);
    });
}

Samples crashCymbal(uint64_t seed) {
    Noise noise(seed);
    LowPass low;
    LowPass soft;
    return render(2.2, [&](double t) {
        const double raw = noise.white();
        const double bright = raw - low.process(raw, 4000);
        return soft.process(bright, glide(t, 12000, 5000, 1.0)) * strike(t, 0.002, 0.6) *
               std::min(1.0, (2.2 - t) / 0.2);
    });
}

}  // namespace assetgen
