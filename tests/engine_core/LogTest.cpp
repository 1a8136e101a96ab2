/*
 * Captures log output to check printf-style formatting and that calls made from several threads at
 * once are not mixed together.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine_core/TestSupport.h"

TEST(Log, FormatsOneLinePrintfStyle) {
    testing_support::LogCapture log;
    engine::log("Texture with key - %s not found", "units/tank.png");
    engine::log("%d of %d, %.1f%%", 3, 4, 75.0);
    engine::log("%s", "");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Texture with key - units/tank.png not found",
                                                   "3 of 4, 75.0%", ""}));
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
    testing_support::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                engine::log("thread %d line %d", t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Four threads with 100 calls each give 400 entries, counted only after every thread has been
    // joined.
    ASSERT_EQ(log.lines.size(), 400u);
    // rfind with position 0 matches at the start of the line alone, so a line beginning with
    // another's tail fails.
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}
