/*
 * Plays a text script against a headless game, one command per line. runScript strips each line,
 * skips blanks and comments, and splits off the first word; Player checks the arguments and calls
 * the driver. An empty string from Player means success, and anything else is the reason for
 * failure, which stops the script and is returned with its line number.
 */
#include "engine/testing/ScriptRunner.h"

#include <filesystem>
#include <sstream>

#include "engine/scene/Director.h"
#include "engine/testing/HeadlessDriver.h"

namespace engine {

namespace {

std::string trimmed(const std::string& text) {
    // Including \r lets scripts with Windows line endings work, as getline leaves it at the end of
    // the line.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads exactly the expected values and nothing after them.
template <class... T>
bool readAll(std::istringstream& in, T&... values) {
    (in >> ... >> values);
    if (in.fail())
        return false;
    // Any further word is an error: "3 4 5" fails for two numbers, and "3x" fails for one integer
    // because "x" is left over.
    std::string rest;
    return !(in >> rest);
}

class Player {
public:
    Player(HeadlessDriver& driver, std::string folder)
        : driver_(driver), folder_(std::move(folder)) {}

    // Plays one command; the reason when it fails.
    std::string play(const std::string& command, const std::string& rest) {
        std::istringstream in(rest);
        if (command == "frames") {
            int frames = 0;
            // Zero is accepted and runs no frame.
            if (!readAll(in, frames) || frames < 0)
                return "usage: frames N";
            driver_.step(frames);
        } else if (command == "tap") {
            float x, y;
            if (!readAll(in, x, y))
                return "usage: tap X Y";
            driver_.tap({x, y});
        } else if (command == "drag") {
            return drag(in);
        } else if (command == "hold") {
            float x, y;
            double seconds;
            if (!readAll(in, x, y, seconds) || seconds < 0)
                return "usage: hold X Y SECONDS";
            driver_.hold({x, y}, seconds);
        } else if (command == "back" || command == "backspace") {
            // These commands take no arguments, so trailing text is reported instead of ignored.
            if (!rest.empty())
                return "usage: " + command;
            if (command == "back") {
                driver_.pressBack();
            } else {
                driver_.pressBackspace();
            }
        } else if (command == "wait-wall") {
            long long seconds;
            if (!readAll(in, seconds) || seconds < 0)
                return "usage: wait-wall SECONDS";
            driver_.advanceWall(seconds);
        } else if (command == "wait-loads") {
            // Ten seconds applies when no argument is given. The wait is real time, not game time.
            double seconds = 10;
            if (!rest.empty() && (!readAll(in, seconds) || seconds < 0))
                return "usage: wait-loads [SECONDS]";
            if (!driver_.stepUntilLoaded(seconds))
                return "textures still loading at the end of the wait";
        } else if (command == "screenshot") {
            if (rest.empty())
                return "usage: screenshot PATH";
            // Joining with / means that an absolute path in the script replaces the folder instead
            // of being put under it.
            const std::filesystem::path path = folder_.empty()
                                                   ? std::filesystem::path(rest)
                                                   : std::filesystem::path(folder_) / rest;
            if (!driver_.screenshot(path.string()))
                return "screenshot " + path.string() + " not written";
        } else if (command == "expect-text") {
            if (rest.empty())
                return "usage: expect-text TEXT";
            // The rest of the line is the text, inner spaces included, and a label must equal it
            // entirely. A failure lists the visible texts to show what was there instead.
            if (!driver_.findText(rest))
                return "no label reads \"" + rest + "\"; shown: " + shownTexts();
        } else {
            return "unknown command " + command;
        }
        return "";
    }

private:
    std::string drag(std::istringstream& in) {
        float x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        if (in.fail())
            return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
        int frames = 10;
        if (!(in >> frames)) {
            // Tells a missing count from a bad one. When the input has simply run out, the default
            // of 10 stays; a word such as "slow" stops the read before the end and is refused.
            if (!in.eof())
                return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
        } else {
            std::string extra;
            // A count was read, so it must be at least 1 and be the last thing on the line.
            if (frames < 1 || (in >> extra))
                return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
        }
        driver_.drag({x1, y1}, {x2, y2}, frames);
        return "";
    }

    std::string shownTexts() const {
        std::string list;
        for (const std::string& text : driver_.visibleTexts()) {
            list += (list.empty() ? "\"" : ", \"") + text + "\"";
        }
        return list.empty() ? "none" : list;
    }

    HeadlessDriver& driver_;
    std::string folder_;
};

}  // namespace

ScriptResult runScript(HeadlessDriver& driver, const std::string& script,
                       const std::string& screenshotFolder) {
    Player player(driver, screenshotFolder);
    std::istringstream lines(script);
    std::string line;
    int endedAt = 0;  // the line after which the game ended
    // Blank and comment lines are counted as well, so the reported number matches the script as
    // seen in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Checked after the skip above, so comments and blank lines may follow the command that
        // ends the game, but another command is a failure.
        if (endedAt) {
            return {false, number,
                    "line " + std::to_string(number) + ": the game ended at line " +
                        std::to_string(endedAt) + ", before the script did"};
        }
        // With no blank in the line, find gives npos and substr takes all of it as the command.
        // "tap 10 20" splits into "tap" and "10 20".
        const auto space = line.find_first_of(" \t");
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : trimmed(line.substr(space));
        if (std::string failure = player.play(command, rest); !failure.empty()) {
            return {false, number, "line " + std::to_string(number) + ": " + failure};
        }
        // Remembered instead of returned, because ending the game with the last command is a
        // success.
        if (Director::instance().hasEnded())
            endedAt = number;
    }
    return {};
}

}  // namespace engine
