// assetgen: draws every picture, bitmap font, sound and music track of the game into the folder it
// is given.
// The output is the same, byte for byte, on every run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <vector>

#include "Canvas.h"
#include "FontTable.h"
#include "MusicTracks.h"
#include "Output.h"
#include "PictureTable.h"
#include "SheetTable.h"
#include "SoundTable.h"
#include "Vorbis.h"
#include "Wav.h"

namespace {

using namespace assetgen;

// Draws one picture over the whole of its canvas and saves it as a PNG. A failure throws with the
// picture's path, which main prints before it returns 1.
void writePicture(const Picture& picture, const std::filesystem::path& root) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.context(),
                 {0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)});
    // Cairo keeps an error in the context and ignores the drawing that follows, so one check after
    // the whole draw is enough to stop a half-drawn picture from being saved.
    if (cairo_status(canvas.context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(picture.path + ": " +
                                 cairo_status_to_string(cairo_status(canvas.context())));
    }
    if (!canvas.savePng(prepareOutput(root, picture.path))) {
        throw std::runtime_error("cannot write " + picture.path);
    }
}

// The frame list is computed from the same sheet as the picture, so the two files have to be
// written together to agree.
void writeSpriteSheet(const SpriteSheet& sheet, const std::filesystem::path& root) {
    writePicture(sheetPicture(sheet), root);
    const std::string frameList = sheetFrameListPath(sheet.name);
    if (!writeFile(prepareOutput(root, frameList), frameListPlist(sheetFrameList(sheet)))) {
        throw std::runtime_error("cannot write " + frameList);
    }
}

void writeSound(const Sound& sound, const std::filesystem::path& root) {
    Samples samples = sound.synthesise();
    // Fading comes before the encoding: a sound that starts or stops abruptly away from zero is
    // heard as a click.
    fadeEdges(samples, 0.001, 0.005);
    if (!writeFile(prepareOutput(root, sound.path), encodeWav(samples))) {
        throw std::runtime_error("cannot write " + sound.path);
    }
}

// Vorbis quality for the music: about 80 kbit/s, clean for these synthesised tracks.
constexpr float kMusicQuality = 0.3f;

// Runs on a thread of its own, so what it throws is held by its future until main calls get().
void writeMusic(const MusicTrack& track, const std::filesystem::path& root) {
    if (!writeFile(prepareOutput(root, track.path),
                   encodeOggVorbis(track.compose(), kMusicQuality))) {
        throw std::runtime_error("cannot write " + track.path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <resource folder>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    try {
        // The music takes longest: its tracks compose and encode on threads of their own while
        // the pictures are drawn.
        const auto music = musicTable();
        // Declared after `music` and so destroyed before it. The future of a std::async thread
        // waits for that thread in its destructor, so even when a picture throws, no thread
        // outlives the track it refers to.
        std::vector<std::future<void>> tracks;
        for (const MusicTrack& track : music) {
            // The track is passed by reference into `music`, which must not change while the
            // threads run; each thread gets its own copy of `root`.
            tracks.push_back(std::async(std::launch::async, writeMusic, std::cref(track), root));
        }
        const auto pictures = pictureTable();
        for (const Picture& picture : pictures) {
            writePicture(picture, root);
        }
        const auto sheets = spriteSheetTable();
        for (const SpriteSheet& sheet : sheets) {
            writeSpriteSheet(sheet, root);
        }
        const auto fonts = bitmapFontTable();
        const auto characters = gameCharacters();
        for (const BitmapFontStyle& font : fonts) {
            writeBitmapFont(font, characters, root);
        }
        const auto sounds = soundTable();
        for (const Sound& sound : sounds) {
            writeSound(sound, root);
        }
        // get() rethrows what the track's thread threw. Without it a failed music file would go
        // unnoticed and the run would return 0.
        for (std::future<void>& track : tracks) {
            track.get();
        }
        std::printf(
            "assetgen: %zu pictures, %zu sprite sheets, %zu fonts, %zu sounds, %zu music tracks in "
            "%s\n",
            pictures.size(), sheets.size(), fonts.size(), sounds.size(), music.size(),
            root.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
