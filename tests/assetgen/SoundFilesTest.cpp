// The sound effects are short 16-bit PCM WAV files, 44.1 kHz mono, audible and click-free; the
// unit sound list names only such files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GeneratedFiles.h"
#include "engine/core/Plist.h"

namespace {

using assetgen_test::kResources;
using assetgen_test::littleEndian;
using assetgen_test::readBytes;

// Reads a WAV file as raw bytes, checks its header fields at fixed offsets, then walks its samples
// to judge length, loudness and quiet ends. Two routes lead to this one check: a parameterised
// suite over three named files, and a walk over the unit sound list that takes four paths from
// each unit's entry. Paths are relative to the resource folder.
void expectCleanEffect(const std::string& path) {
    SCOPED_TRACE(path);
    const std::string bytes = readBytes(kResources / path);
    // The fixed offsets below need a full 44-byte header; substr throws when its start lies past
    // the end, so a shorter file stops here.
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size field leaves out the tag and itself, 8 bytes in all.
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(littleEndian(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(littleEndian(bytes, 22, 2), 1u);  // mono
    EXPECT_EQ(littleEndian(bytes, 24, 4), 44100u);
    EXPECT_EQ(littleEndian(bytes, 34, 2), 16u);
    ASSERT_EQ(bytes.substr(36, 4), "data");
    const uint32_t dataBytes = littleEndian(bytes, 40, 4);
    // The samples must run to the very end of the file, with no chunk after them, which also keeps
    // the sample loop inside the bytes read.
    ASSERT_EQ(dataBytes, bytes.size() - 44);

    const size_t count = dataBytes / 2;
    const double seconds = count / 44100.0;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 2.0);
    int peak = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<int16_t>(littleEndian(bytes, 44 + 2 * i, 2));
        // The cast to 16 bits brings back the sign, so 0xFFFF reads as -1. Widening before abs
        // lets -32768 become 32768, which then fails the clipping check.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_GT(peak, 32767 / 4) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    const auto first = static_cast<int16_t>(littleEndian(bytes, 44, 2));
    const auto last = static_cast<int16_t>(littleEndian(bytes, 44 + 2 * (count - 1), 2));
    EXPECT_LT(std::abs(static_cast<int>(first)), 300) << "starts with a click";
    EXPECT_LT(std::abs(static_cast<int>(last)), 300) << "ends with a click";
}

class SoundFiles : public testing::TestWithParam<const char*> {};

TEST_P(SoundFiles, IsAShortCleanMonoEffect) {
    expectCleanEffect(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFiles,
                         testing::Values("sounds/btn_click.wav", "sounds/coin.wav",
                                         "sounds/unit_deploy.wav"));

// Every unit kind's four effects, as the game's unit sound list names them.
TEST(UnitSoundFiles, EveryPathTheUnitSoundListNamesIsACleanEffect) {
    const auto list = engine::plist::readFile((kResources / "sounds/unit_sounds.plist").string());
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->empty());
    for (const auto& [unit, actions] : list->entries()) {
        ASSERT_NE(actions.asDictionary(), nullptr) << unit;
        for (const char* action : {"attack", "run", "stay", "die"}) {
            const std::string& path = actions.asDictionary()->stringValue(action);
            EXPECT_FALSE(path.empty()) << unit << " " << action;
            if (!path.empty()) {
                // A fatal failure inside returns only from the helper, so the remaining sounds are
                // still checked.
                expectCleanEffect(path);
            }
        }
    }
}

}  // namespace
