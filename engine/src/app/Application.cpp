/*
 * Turns a command line into a running game: options are parsed, the resource and writable folders
 * chosen, then a demo, a script or the frame loop is run. Both entries taking argc and argv pass
 * through runParsed, which deals with bad options and help before any folder is touched. The
 * accepted options go into one process-wide copy before the folders are set up, so code started
 * later can read them. The results serve as exit codes: 2 for a bad command line, 1 for a failed
 * set-up or script, 0 for success, while runTask passes on its task's own result.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Platforms.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"

namespace engine {

namespace {

// Headless runs with no --frames stop after ten seconds of game time.
constexpr int kHeadlessFrames = 600;
// A screenshot with no --frames is taken after one second.
constexpr int kScreenshotFrames = 60;
// Frame times are capped so that a stall does not turn into one huge step.
constexpr double kLongestFrame = 0.25;

// What the demo plays until the game gives its own.
constexpr const char* kBuiltInDemo = R"(# the first screen, a tap in its middle, and a second later
frames 60
screenshot 01-start.png
tap 480 270
frames 60
screenshot 02-after-tap.png
)";

// Built on first use and shared by every Application; run and runTask overwrite it in place, so a
// reference from options() shows the newer values.
AppOptions& currentOptions() {
    static AppOptions options;
    return options;
}

// "Space Game" becomes "space-game". The cast to unsigned char is needed because tolower is
// undefined for negative char values.
std::string folderName(const std::string& title) {
    std::string name;
    for (char c : title) {
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// Where the /proc link cannot be read, paths become relative to the current directory.
std::string executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

// Normalising is purely textual: "/opt/game/bin" with "../share" gives "/opt/game/share" without
// looking at the disk. An absolute folder replaces the executable's folder altogether.
std::filesystem::path fromExecutable(const std::filesystem::path& executableFolder,
                                     const std::string& folder) {
    return (executableFolder / folder).lexically_normal();
}

}  // namespace

Application::Application(std::string title, AppDelegate& delegate)
    : title_(std::move(title)), delegate_(delegate), demoScript_(kBuiltInDemo) {}

const AppOptions& Application::options() {
    return currentOptions();
}

int Application::run(int argc, const char* const* argv) {
    return runParsed(argc, argv, [this](const AppOptions& options) { return run(options); });
}

int Application::runTask(int argc, const char* const* argv, const std::function<int()>& task) {
    return runParsed(argc, argv, [this, &task](const AppOptions& options) {
        currentOptions() = options;
        if (!setUpFolders(options))
            return 1;
        return task();
    });
}

int Application::runParsed(int argc, const char* const* argv,
                           const std::function<int(const AppOptions&)>& then) {
    const std::string program = argc > 0 ? argv[0] : "game";
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + std::max(argc, 1));
    std::string error;
    const auto options = parseAppOptions(arguments, error);
    if (!options) {
        // Usage after a mistake goes to standard error; help that was asked for goes to standard
        // output and counts as success.
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     appOptionsHelp(program, ownOptions_).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(appOptionsHelp(program, ownOptions_).c_str(), stdout);
        return 0;
    }
    return then(*options);
}

// The order of candidates is their priority. A candidate that cannot be examined counts as absent,
// since the error_code overload does not throw.
std::optional<std::filesystem::path> firstExistingFolder(
    const std::filesystem::path& executableFolder, const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        const std::filesystem::path folder = fromExecutable(executableFolder, candidate);
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            return folder;
    }
    return std::nullopt;
}

// An explicit resource folder wins, then the default candidates, or "Resources" beside the
// executable when there are none, then the platform's own folder. Only the default candidates are
// checked for existence here.
bool Application::setUpFolders(const AppOptions& options) const {
    const std::string ownFolder = platformDataFolder();
    std::string resources = options.resourceFolder;
    if (resources.empty() && defaultResources_.empty())
        resources = executableFolder() + "/Resources";
    if (resources.empty()) {
        const auto found = firstExistingFolder(executableFolder(), defaultResources_);
        if (found) {
            resources = found->string();
        } else if (!ownFolder.empty()) {
            // Joined without a separator, so ownFolder has to end with one.
            resources = ownFolder + "Resources";
        } else {
            std::string tried;
            for (const std::string& candidate : defaultResources_)
                tried += " " + fromExecutable(executableFolder(), candidate).string();
            std::fprintf(stderr, "No game data found in:%s\nGive its folder with --resources DIR\n",
                         tried.c_str());
            return false;
        }
    }
    Files::instance().setResourceFolders({resources});
    if (!options.dataFolder.empty()) {
        Files::instance().setWritableFolder(options.dataFolder);
    } else if (!ownFolder.empty()) {
        Files::instance().setWritableFolder(ownFolder);
    } else {
        Files::instance().useDefaultWritableFolder(folderName(title_));
    }
    return true;
}

// When both a demo folder and a script file are given, the demo wins and the script is not read.
int Application::run(const AppOptions& options) {
    currentOptions() = options;
    if (!setUpFolders(options))
        return 1;
    if (!options.demoFolder.empty())
        return runDemo(options);
    if (!options.scriptFile.empty()) {
        const std::optional<std::string> script = Files::readText(options.scriptFile);
        if (!script) {
            std::fprintf(stderr, "Script %s cannot be read\n", options.scriptFile.c_str());
            return 1;
        }
        return runScript(options, *script, "");
    }
    return runFrames(options);
}

int Application::runDemo(const AppOptions& options) {
    // Without --data-dir the demo plays a new player in a scratch folder, so it shows the same
    // game on every machine and never touches the player's own save.
    std::string scratch;
    if (options.dataFolder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (folderName(title_) + "-demo-XXXXXX"))
                .string();
        // mkdtemp replaces the X's inside the buffer, so afterwards pattern holds the name of the
        // folder it made.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "No scratch folder for the demo in %s\n", pattern.c_str());
            return 1;
        }
        scratch = pattern;
        Files::instance().setWritableFolder(scratch);
    }
    const int result = runScript(options, demoScript_, options.demoFolder);
    // Reached after success and failure alike, once runScript has destroyed its driver. A folder
    // given by the user leaves scratch empty and is kept; a failed removal does not change the
    // result.
    if (!scratch.empty()) {
        std::error_code error;
        std::filesystem::remove_all(scratch, error);
    }
    if (result == 0)
        std::printf("Demo screenshots written to %s\n", options.demoFolder.c_str());
    return result;
}

int Application::runScript(const AppOptions& options, const std::string& script,
                           const std::string& screenshotFolder) {
    HeadlessDriver::Options driverOptions;
    driverOptions.window = options.window;
    driverOptions.wallSeconds = SystemClock().wallSeconds();
    HeadlessDriver driver(driverOptions);
    driver.start(delegate_);
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    const ScriptResult result = engine::runScript(driver, script, screenshotFolder);
    if (!result.ok)
        std::fprintf(stderr, "Script failed at %s\n", result.message.c_str());
    return result.ok ? 0 : 1;
}

int Application::runFrames(const AppOptions& options) {
    std::unique_ptr<Platform> platform;
    if (!options.headless) {
        std::string error;
        platform = openWindowPlatform(title_, options.window, error);
        if (platform && !windowIcon_.empty()) {
            // An icon not found among the resources is passed on as given, so a plain path works
            // too.
            const std::string icon = Files::instance().fullPath(windowIcon_);
            platform->setWindowIcon(icon.empty() ? windowIcon_ : icon);
        }
        if (!platform) {
            std::fprintf(stderr, "No display could be opened (%s): running headless\n",
                         error.c_str());
        }
    }
    if (!platform)
        platform = makeHeadlessPlatform(options.window);

    // Zero means no limit, which only a window keeps. The screenshot default comes first, so a
    // headless screenshot run stops after 60 frames, not 600.
    int frames = options.frames;
    if (frames == 0 && !options.screenshotPath.empty())
        frames = kScreenshotFrames;
    if (frames == 0 && platform->isHeadless())
        frames = kHeadlessFrames;

    // Headless time is game time: each frame moves a manual clock on by one interval.
    ManualClock manualClock(SystemClock().wallSeconds());
    // Installed before the launch, so that the delegate's start-up code already reads game time.
    if (platform->isHeadless())
        setClock(&manualClock);

    Director& director = Director::instance();
    director.setPlatform(platform.get());
    launchWithDirector(delegate_);

    // Read after the launch, so that loading time does not count towards the first step.
    double last = clock().monotonicSeconds();
    // The count rises only with a real step, so time spent in the background uses up none of the
    // frames.
    for (int frame = 0; !director.hasEnded() && (frames == 0 || frame < frames);) {
        for (const InputEvent& event : platform->pollEvents())
            director.handleEvent(event);
        if (director.hasEnded())
            break;
        const double interval = director.getAnimationInterval();
        // A headless run must not come here: its clock moves only further down, and skipping that
        // would repeat this pass without counting a frame.
        if (!director.isAnimating() && !platform->isHeadless()) {
            platform->waitForNextFrame(kLongestFrame);  // in the background: wake for events
            // Forgets the time spent waiting, so the game does not jump when it resumes.
            last = clock().monotonicSeconds();
            continue;
        }
        if (platform->isHeadless())
            manualClock.advance(interval);
        const double now = clock().monotonicSeconds();
        // After a stall of 2 seconds the game moves on by 0.25; the rest is dropped, as last
        // becomes now.
        const double dt = std::min(now - last, kLongestFrame);
        last = now;
        ++frame;
        // The count has already risen, so this is the final pass; the request must precede its
        // step because no other follows.
        if (frame == frames && !options.screenshotPath.empty()) {
            platform->requestScreenshot(options.screenshotPath);
        }
        director.mainLoopStep(static_cast<float>(dt));
        platform->waitForNextFrame(interval);
    }

    // Torn down while the platform and the manual clock, both locals, are still alive; the pool is
    // drained after the reset so that objects released by it go too.
    director.reset();
    ReleasePool::current().drain();
    // The manual clock dies with this function, so it must not stay installed.
    setClock(nullptr);
    return 0;
}

}  // namespace engine
