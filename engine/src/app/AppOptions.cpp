/*
 * Reads the command line into an AppOptions and writes the help text. Parsing looks each argument
 * up in two maps, one of plain flags and one of options that take the next argument as their
 * value, and stops at the first mistake with a message in `error`. The help is laid out from a
 * separate table, so an option added to the maps appears in it only once it has a row there too.
 */
#include "engine/app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace engine {

namespace {

// Succeeds only when the whole text is one number that fits an int: "12" and "-5" pass, while "",
// "+5", " 12" and "12a" fail. A failure can still change `value`, as "12a" leaves 12 in it.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [last, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && last == end;
}

// "WxH" with both sides in a sensible range of pixels.
bool parseWindow(const std::string& text, Size& size) {
    // Splits at the first x, so "960x540" gives "960" and "540", while "1x2x3" leaves "2x3", which
    // is no number.
    const auto x = text.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !parseInt(text.substr(0, x), width) ||
        !parseInt(text.substr(x + 1), height)) {
        return false;
    }
    if (width < 64 || height < 64 || width > 8192 || height > 8192)
        return false;
    // Written only after every check, so a refused text leaves the size as it was.
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

}  // namespace

// On success `error` is left untouched. An option given twice keeps its last value.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& arguments,
                                          std::string& error) {
    AppOptions options;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    const std::map<std::string, Flag> flags = {
        {"--headless", [&] { options.headless = true; }},
        {"--physics-debug", [&] { options.physicsDebug = true; }},
        {"--help", [&] { options.help = true; }},
        {"-h", [&] { options.help = true; }},
    };
    // Makes a setter for one text field that refuses an empty value. It holds a reference into
    // `options`, which is declared before the maps and so outlives them.
    auto text = [](std::string& field) {
        return [&field](const std::string& value) {
            field = value;
            return !value.empty();
        };
    };
    const std::map<std::string, Valued> valued = {
        {"--script", text(options.scriptFile)},
        {"--screenshot", text(options.screenshotPath)},
        {"--demo", text(options.demoFolder)},
        {"--data-dir", text(options.dataFolder)},
        {"--resources", text(options.resourceFolder)},
        {"--frames",
         [&](const std::string& value) {
             // The number is stored before it is checked, which does no harm: a refusal makes the
             // whole parse return nothing.
             return parseInt(value, options.frames) && options.frames > 0;
         }},
        {"--lang",
         [&](const std::string& value) {
             options.language = value;
             return value == "ru" || value == "en";
         }},
        {"--window", [&](const std::string& value) { return parseWindow(value, options.window); }},
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (auto flag = flags.find(name); flag != flags.end()) {
            flag->second();
            continue;
        }
        // Names must match whole, so "--frames=5" is an unknown option.
        auto option = valued.find(name);
        if (option == valued.end()) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--script --headless" names a file
        // called "--headless". Advancing i keeps the value from being read as an option itself.
        const std::string& value = arguments[++i];
        if (!option->second(value)) {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

// Built on the first call and kept for the whole run, so the reference stays valid.
const std::vector<OptionHelp>& appOptionTable() {
    static const std::vector<OptionHelp> table = {
        {"--headless", "",
         "run without a window or sound (ten seconds of game unless told otherwise)"},
        {"--script", "FILE",
         "play a script of commands headless; exits non-zero when a step fails"},
        {"--frames", "N", "stop after N frames"},
        {"--screenshot", "PATH",
         "write the last frame as a PNG and stop (after --frames, default 60)"},
        {"--demo", "DIR", "play the demo headless and write its screenshots into DIR"},
        {"--data-dir", "DIR", "keep the save file in DIR instead of the default writable folder"},
        {"--resources", "DIR", "read the game data from DIR"},
        {"--lang", "ru|en", "the language for this run (default: the one chosen, or the system's)"},
        {"--physics-debug", "", "draw the physics bodies in battle"},
        {"--window", "WxH", "the window's size in pixels (default 960x540)"},
        {"--help", "", "show this text"},
    };
    return table;
}

std::string appOptionsHelp(const std::string& program, const std::vector<OptionHelp>& extra) {
    static constexpr std::size_t kColumn = 23;
    std::string text = "Usage: " + program + " [options]\n";
    auto list = [&text](const std::vector<OptionHelp>& options) {
        for (const OptionHelp& option : options) {
            std::string left = "  " + option.name;
            if (!option.value.empty())
                left += " " + option.value;
            // Pads the left part to 23 characters so the summaries line up: "  --frames N" has 12
            // and gets 11 spaces. A part of 23 or more still gets one space before its summary.
            left.resize(std::max(left.size() + 1, kColumn), ' ');
            text += left + option.summary + "\n";
        }
    };
    list(appOptionTable());
    list(extra);
    return text +
           R"(Script commands, one a line: frames N | tap X Y | drag X1 Y1 X2 Y2 [FRAMES] | hold X Y SECONDS |
  back | backspace | wait-wall SECONDS | wait-loads [SECONDS] | screenshot PATH |
  expect-text TEXT | # comment
)";
}

}  // namespace engine
