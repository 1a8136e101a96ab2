// The game as a robot player runs it: launched headless on the save in the writable folder,
// closed and started again on the same save, with the wall clock carried across. Its store answers
// each purchase at the end of the frames that started it, so that a run plays the same on any
// machine.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/testing/HeadlessDriver.h"

class AppDelegate;

// Owns the game's delegate and the headless driver that plays it. One at a time, like the
// driver.
class RobotGame {
public:
    // The wall clock a robot's game starts at, the same on every run so that a run replays.
    static constexpr int64_t kStartWallSeconds = 1'700'000'000;
    static constexpr int kMostLoadingFrames = 600;

    // Launches the game and runs until the title screen's pictures have loaded.
    explicit RobotGame(int64_t wallSeconds = kStartWallSeconds);
    ~RobotGame();
    RobotGame(const RobotGame&) = delete;
    RobotGame& operator=(const RobotGame&) = delete;

    // The game closed as a player closes its window (every screen saves as it goes), then
    // launched again on the same save, at the same wall-clock time.
    void restart();

    // Runs `frames` frames, then more while pictures are still loading (at most
    // kMostLoadingFrames), then answers the purchases started and runs the frame that hears the
    // answers.
    void settle(int frames);

    engine::HeadlessDriver& driver() { return *driver_; }

private:
    void launch(int64_t wallSeconds);
    void answerStore();
    void close();

    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};
