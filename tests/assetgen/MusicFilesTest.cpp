// The music tracks are Ogg Vorbis, 44.1 kHz mono, at least 45 s long, loud enough without
// clipping, and loop without a click; played at the game's music loudness they stay under the
// effects, which stand out over their loud moments.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GeneratedFiles.h"
#include "services/MusicManager.h"

namespace {

using assetgen_test::kResources;
using assetgen_test::littleEndian;
using assetgen_test::readBytes;

struct Decoded {
    bool read = false;
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // the first channel
};

// Each track decoded once for all the tests that look at it.
const Decoded& decoded(const std::string& path) {
    static std::map<std::string, Decoded> tracks;
    auto found = tracks.find(path);
    if (found != tracks.end())
        return found->second;
    Decoded& track = tracks[path];
    OggVorbis_File file;
    if (ov_fopen((kResources / path).c_str(), &file) != 0)
        return track;
    const vorbis_info* info = ov_info(&file, -1);
    track.rate = info->rate;
    track.channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count < 0) {
            ov_clear(&file);
            return track;
        }
        if (count == 0)
            break;
        track.samples.insert(track.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&file);
    track.read = true;
    return track;
}

// The loudness of each 50 ms stretch, quietest first.
std::vector<double> stretchLoudness(const std::vector<float>& samples, long rate) {
    const auto stretch = std::min(static_cast<size_t>(rate / 20), samples.size());
    std::vector<double> loudness;
    for (size_t at = 0; stretch > 0 && at + stretch <= samples.size(); at += (stretch + 3) / 4) {
        double sum = 0;
        for (size_t i = at; i < at + stretch; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        loudness.push_back(std::sqrt(sum / static_cast<double>(stretch)));
    }
    std::sort(loudness.begin(), loudness.end());
    return loudness;
}

// A generated effect's 16-bit samples.
std::vector<float> effect(const std::string& path) {
    const std::string bytes = readBytes(kResources / path);
    std::vector<float> samples;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<int16_t>(littleEndian(bytes, at, 2)) / 32768.0f);
    return samples;
}

class MusicFiles : public testing::TestWithParam<const char*> {};

TEST_P(MusicFiles, IsAMonoVorbisTrackOfAtLeast45Seconds) {
    const Decoded& track = decoded(GetParam());
    ASSERT_TRUE(track.read);
    EXPECT_EQ(track.rate, 44100);
    EXPECT_EQ(track.channels, 1);
    EXPECT_GE(static_cast<double>(track.samples.size()) / track.rate, 45.0);
    float peak = 0;
    for (float sample : track.samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.5f) << "too quiet";
    EXPECT_LT(peak, 0.99f) << "clipped";
}

// A click is a jump: across the seam the wave moves no further from one sample to the next than
// it does anywhere in the 50 ms either side of it.
TEST_P(MusicFiles, LoopsWithoutAClick) {
    const Decoded& track = decoded(GetParam());
    ASSERT_TRUE(track.read);
    const std::vector<float>& wave = track.samples;
    const size_t near = static_cast<size_t>(track.rate / 20);
    ASSERT_GT(wave.size(), 2 * near);
    double largest = 0;
    for (size_t i = 0; i < near; ++i) {
        largest = std::max(largest, static_cast<double>(std::abs(wave[i + 1] - wave[i])));
        const size_t end = wave.size() - 1 - i;
        largest = std::max(largest, static_cast<double>(std::abs(wave[end] - wave[end - 1])));
    }
    EXPECT_LE(std::abs(wave.front() - wave.back()), largest);
    // Nor does the loop fall silent at its end or start: the music goes on through the seam.
    const std::vector<float> end(wave.end() - static_cast<long>(near), wave.end());
    const std::vector<float> start(wave.begin(), wave.begin() + static_cast<long>(near));
    EXPECT_GT(stretchLoudness(end, track.rate).back(), 0.02);
    EXPECT_GT(stretchLoudness(start, track.rate).back(), 0.02);
}

// Every effect at its loudest stands 3 dB or more above the music's loud moments (the loudest
// twentieth of it), as the game plays the music.
TEST_P(MusicFiles, EffectsStandOutOverIt) {
    const Decoded& track = decoded(GetParam());
    ASSERT_TRUE(track.read);
    const std::vector<double> music = stretchLoudness(track.samples, track.rate);
    const double loudMoments = music[music.size() * 95 / 100] * MusicManager::kVolume;
    std::vector<std::string> effects = {"sounds/btn_click.wav", "sounds/coin.wav",
                                        "sounds/unit_deploy.wav", "sounds/powers/flag.wav",
                                        "sounds/powers/plane.wav"};
    for (const auto& file : std::filesystem::directory_iterator(kResources / "sounds/units")) {
        const std::string name = file.path().filename().string();
        // The run and stay loops are kept quiet on purpose.
        if (name.ends_with("_attack.wav") || name.ends_with("_die.wav"))
            effects.push_back("sounds/units/" + name);
    }
    for (const std::string& path : effects) {
        const std::vector<float> samples = effect(path);
        ASSERT_FALSE(samples.empty()) << path;
        EXPECT_GT(stretchLoudness(samples, track.rate).back(), loudMoments * std::sqrt(2.0))
            << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicFiles,
                         testing::Values("sounds/music/base.ogg", "sounds/music/campaign.ogg",
                                         "sounds/music/battle.ogg"),
                         [](const auto& info) {
                             const std::string path = info.param;
                             return path.substr(13, path.size() - 17);
                         });

}  // namespace
