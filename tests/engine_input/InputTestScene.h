// A running scene for input tests, with a frame clock the tests move by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class InputTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::setClock(&clock_);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::setClock(nullptr);
    }

    engine::InputDispatcher& input() { return engine::Director::instance().getInputDispatcher(); }
    // Moves the frame clock and runs the timers by the same time.
    void advance(double seconds) {
        clock_.advance(seconds);
        engine::Director::instance().getScheduler().update(static_cast<float>(seconds));
    }
    void tap(engine::Vec2 point, int id = 0) {
        input().touchBegan(id, point);
        input().touchEnded(id, point);
    }

    engine::ManualClock clock_;
    engine::Scene* scene_ = nullptr;
};
