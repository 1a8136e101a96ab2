// The seam to the machine: window, events, pixels, text, sound. One backend per kind of machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class RenderBackend;

// Key codes the game sees.
enum KeyCode : int {
    kKeyNone = 0,
    kKeyBack = 6,       // the hardware back key (Escape on desktop)
    kKeyBackspace = 7,  // Backspace
    kKeyEnter = 13,
    kKeySpace = 32,
};

// What the machine reports, in window pixels (y down, as the machine gives it).
struct InputEvent {
    enum class Type {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Wheel,       // `amount` steps, positive away from the user, at `position`
        Background,  // the window was minimised or hidden
        Foreground,  // and came back
        Resized,
        Quit,
    };
    Type type;
    int touchId = 0;
    Vec2 position;
    int keyCode = kKeyNone;
    float amount = 0;
};

// How a line of system-font text is drawn into an image.
struct TextStyle {
    std::string fontFile;  // full path of a TrueType font
    float size = 20;       // in points (= pixels)
    Color4B color;
    float maxWidth = 0;  // wrap at this width; 0 = one line
    enum class Align { Left, Center, Right } align = Align::Left;
};

// Sound effects by file path, and one music track at a time streamed from its file. Game thread
// only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads the effect at a full path; false when it cannot be read.
    virtual bool preload(const std::string& path) = 0;
    // Plays a loaded (or loads and plays) effect; the id, or 0 when nothing plays.
    virtual unsigned play(const std::string& path, bool loop) = 0;
    virtual void stop(unsigned id) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void unload(const std::string& path) = 0;
    virtual void unloadAll() = 0;
    // The loudness of every effect, those playing included: 0 silent to 1 as recorded.
    virtual void setEffectsVolume(float volume) = 0;

    // Streams the track at a full path from its start, looping forever and rising from silence
    // over `fadeInSeconds`; a track playing stops at once. False when it cannot be read.
    virtual bool playMusic(const std::string& path, double fadeInSeconds) = 0;
    // Fades the track out over `fadeOutSeconds` (0: at once) and stops it.
    virtual void stopMusic(double fadeOutSeconds) = 0;
    // Whether a track is playing, fading or paused.
    virtual bool isMusicPlaying() const = 0;
    // Holds the track where it is (its fading too) and carries on from there.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPaused() const = 0;
    // The loudness of the music, 0 to 1, for the track playing and those after it.
    virtual void setMusicVolume(float volume) = 0;
};

// One machine: its window (or none), events, drawing, decoding and sound. The director borrows
// the platform in use; it must outlive the director's use of it.
class Platform {
public:
    virtual ~Platform() = default;

    virtual bool isHeadless() const = 0;
    virtual Size windowPixels() const = 0;
    // Events that arrived since the last call.
    virtual std::vector<InputEvent> pollEvents() = 0;
    virtual RenderBackend& renderer() = 0;
    virtual AudioBackend& audio() = 0;
    // Decodes an image file (safe to call from any thread); null when it cannot be read.
    virtual std::unique_ptr<Image> decodeImage(const std::string& path) = 0;
    // Draws text with a TrueType font; null when the font cannot be read.
    virtual std::unique_ptr<Image> renderText(const TextStyle& style, const std::string& utf8) = 0;
    // Writes what the next drawn frame shows as a PNG (in software when there is no window).
    virtual void requestScreenshot(const std::string& path) = 0;
    // Waits until `seconds` have passed since the previous frame began (no wait when headless).
    virtual void waitForNextFrame(double seconds) = 0;
    // Shows the picture in `path` as the window's icon; false (and one log line) when it cannot
    // be read. Nothing to do without a window.
    virtual bool setWindowIcon(const std::string& /*path*/) { return true; }
};

}  // namespace engine
