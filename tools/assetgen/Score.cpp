#include "Score.h"

#include <cmath>

namespace assetgen {

namespace {

// A delay line that feeds back into itself through a gentle low-pass: one echo path of a room.
class Comb {
public:
    Comb(size_t length, double feedback) : buffer_(length), feedback_(feedback) {}
    double process(double input) {
        const double out = buffer_[at_];
        damped_ = 0.7 * out + 0.3 * damped_;
        buffer_[at_] = static_cast<float>(input + feedback_ * damped_);
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

private:
    Samples buffer_;
    double feedback_;
    double damped_ = 0;
    size_t at_ = 0;
};

// A delay that passes every frequency alike and smears the echoes into a wash.
class AllPass {
public:
    explicit AllPass(size_t length) : buffer_(length) {}
    double process(double input) {
        const double delayed = buffer_[at_];
        const double out = delayed - 0.5 * input;
        buffer_[at_] = static_cast<float>(input + 0.5 * delayed);
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

private:
    Samples buffer_;
    size_t at_ = 0;
};

// Four combs side by side and two all-passes after them: a small, dark hall.
class Room {
public:
    double process(double input) {
        double echoes = 0;
        for (Comb& comb : combs_) {
            echoes += comb.process(input);
        }
        return smear_[1].process(smear_[0].process(echoes / 4));
    }

private:
    Comb combs_[4] = {{1557, 0.80}, {1617, 0.79}, {1491, 0.81}, {1422, 0.82}};
    AllPass smear_[2] = {AllPass(556), AllPass(341)};
};

}  // namespace

double pitch(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Chord majorTriad(int root) {
    return {root, root + 4, root + 7};
}

Chord minorTriad(int root) {
    return {root, root + 3, root + 7};
}

Score::Score(double beatsPerMinute, int bars, int beatsPerBar)
    : beatSeconds_(60.0 / beatsPerMinute), beatsPerBar_(beatsPerBar), bars_(bars) {
    setLength(loop_, seconds(bars * beatsPerBar));
}

void Score::add(double beat, const Samples& sound, double gain) {
    const size_t length = loop_.size();
    size_t at = static_cast<size_t>(std::lround(seconds(beat) * kSampleRate)) % length;
    for (float sample : sound) {
        loop_[at] += static_cast<float>(sample * gain);
        if (++at == length) {
            at = 0;
        }
    }
}

Samples Score::mixdown(double wet, double peak) const {
    Room room;
    for (float sample : loop_) {
        room.process(sample);
    }
    Samples out(loop_.size());
    for (size_t i = 0; i < loop_.size(); ++i) {
        out[i] = static_cast<float>(loop_[i] + wet * room.process(loop_[i]));
    }
    normalise(out, peak);
    return out;
}

}  // namespace assetgen
