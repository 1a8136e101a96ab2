// The tutorial files the game ships: seven tutorials in each language with the same holes,
// arrows and building-menu buttons, holes on the screen with their arrows beside them, and
// dialogs short enough for their band.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DictionaryCache.h"
#include "catalogue/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Label.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine_core/TestSupport.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialModel.h"

namespace {

constexpr int kTutorials = 7;
constexpr float kWidth = 960;
constexpr float kHeight = 540;
// How far an arrow's point may stand from the hole it shows.
constexpr float kArrowReach = 40;
// The dialog's label: its scale and wrapping width, and the lines its band leaves free of holes.
constexpr float kDialogScale = 0.45f;
constexpr float kDialogWrap = 1.2f * kWidth;
constexpr float kDialogMaxHeight = 40;

struct Shipped {
    const char* path;
    const char* font;
};

class ShippedTutorialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<engine::HeadlessDriver>();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
    }
    // The files read stay out of the cache the other tests of this folder read their own from.
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        driver.reset();  // takes the labels and their fonts with it
        engine::Files::instance().setResourceFolders({});
    }

    // Every step of every tutorial of a file, tutorial by tutorial.
    static std::vector<std::vector<TutorialStep>> steps(const char* path) {
        std::vector<std::vector<TutorialStep>> all;
        for (const auto& model : TutorialConfig(path).createTutorials()) {
            std::vector<TutorialStep>& tutorial = all.emplace_back();
            for (int step = 0; step < model->getStepCount(); ++step) {
                model->setCurrentStep(step);
                tutorial.push_back(model->getCurrentStep());
            }
        }
        return all;
    }

    static float distance(engine::Vec2 point, const engine::Rect& rect) {
        const float dx = std::max({rect.minX() - point.x, 0.f, point.x - rect.maxX()});
        const float dy = std::max({rect.minY() - point.y, 0.f, point.y - rect.maxY()});
        return std::max(dx, dy);
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
};

TEST_F(ShippedTutorialsTest, BothLanguagesHaveTheSameSevenTutorialsOnTheSameButtons) {
    const auto english = steps(Resources::TUTORIAL_PATH_EN);
    const auto russian = steps(Resources::TUTORIAL_PATH_RU);
    ASSERT_EQ(english.size(), static_cast<std::size_t>(kTutorials));
    ASSERT_EQ(russian.size(), english.size());
    for (std::size_t tutorial = 0; tutorial < english.size(); ++tutorial) {
        ASSERT_EQ(russian[tutorial].size(), english[tutorial].size())
            << "tutorial " << tutorial + 1;
        for (std::size_t step = 0; step < english[tutorial].size(); ++step) {
            const TutorialStep& en = english[tutorial][step];
            const TutorialStep& ru = russian[tutorial][step];
            SCOPED_TRACE("tutorial " + std::to_string(tutorial + 1) + " step " +
                         std::to_string(step + 1));
            EXPECT_EQ(ru.getErease(), en.getErease());
            EXPECT_EQ(ru.getArrowType(), en.getArrowType());
            EXPECT_EQ(ru.getArrowStartPoint(), en.getArrowStartPoint());
            EXPECT_EQ(ru.getArrowEndPoint(), en.getArrowEndPoint());
            EXPECT_EQ(ru.getArrowAligment(), en.getArrowAligment());
            EXPECT_EQ(ru.getBuildMenuBtn(), en.getBuildMenuBtn());
            EXPECT_EQ(ru.isTutorMan(), en.isTutorMan());
            EXPECT_EQ(ru.getDialog().empty(), en.getDialog().empty());
        }
    }
}

TEST_F(ShippedTutorialsTest, HolesLieOnTheScreenWithTheirArrowsBesideThem) {
    for (const char* path : {Resources::TUTORIAL_PATH_EN, Resources::TUTORIAL_PATH_RU}) {
        const auto all = steps(path);
        for (std::size_t tutorial = 0; tutorial < all.size(); ++tutorial) {
            for (std::size_t step = 0; step < all[tutorial].size(); ++step) {
                const TutorialStep& shown = all[tutorial][step];
                SCOPED_TRACE(std::string(path) + " tutorial " + std::to_string(tutorial + 1) +
                             " step " + std::to_string(step + 1));
                const engine::Rect& hole = shown.getErease();
                if (shown.isBuildMenu()) {
                    // The building menu cuts its own hole around the button it names.
                    EXPECT_EQ(hole, engine::Rect());
                    const std::string& button = shown.getBuildMenuBtn();
                    EXPECT_TRUE(button == "content" || button == "upgrade" || button == "instant")
                        << button;
                    continue;
                }
                if (hole.size.width == 0) {
                    // Only a dialog, which a tap anywhere moves on.
                    EXPECT_TRUE(shown.getArrowType().empty());
                    EXPECT_FALSE(shown.getDialog().empty());
                    continue;
                }
                EXPECT_GT(hole.minX(), 0);
                EXPECT_GT(hole.minY(), 0);
                EXPECT_GT(hole.size.height, 0);
                EXPECT_LE(hole.maxX(), kWidth);
                EXPECT_LE(hole.maxY(), kHeight);
                if (!shown.getArrowType().empty()) {
                    EXPECT_LE(distance(shown.getArrowStartPoint(), hole), kArrowReach);
                }
                if (shown.getArrowType() == "line") {
                    EXPECT_LE(distance(shown.getArrowEndPoint(), hole), kArrowReach);
                }
            }
        }
    }
}

TEST_F(ShippedTutorialsTest, EveryDialogTakesAtMostTwoLinesOfItsBand) {
    for (const Shipped& file : {Shipped{Resources::TUTORIAL_PATH_EN, Resources::FONT_EN},
                                Shipped{Resources::TUTORIAL_PATH_RU, Resources::FONT_RU}}) {
        for (const auto& tutorial : steps(file.path)) {
            for (const TutorialStep& step : tutorial) {
                if (step.getDialog().empty())
                    continue;
                testing_support::LogCapture quiet;
                engine::Label* label = engine::Label::create(step.getDialog(), file.font,
                                                             kDialogWrap, engine::TextAlign::Left);
                ASSERT_NE(label, nullptr);
                EXPECT_GT(label->getContentSize().height, 0) << file.font << " was not read";
                EXPECT_LE(label->getContentSize().height * kDialogScale, kDialogMaxHeight)
                    << file.path << ": " << step.getDialog();
            }
        }
    }
}

}  // namespace
