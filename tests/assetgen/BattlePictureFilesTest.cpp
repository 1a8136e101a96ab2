// The battle's still pictures: battlefields at their stage's map size, bars whose fills fit their
// frames, a deployment window that holds the largest grid, and the icons the armies name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "GeneratedFiles.h"
#include "engine/core/Plist.h"

namespace {

namespace fs = std::filesystem;
using assetgen_test::kResources;
using assetgen_test::PngHeader;
using assetgen_test::readPngHeader;

PngHeader picture(const std::string& path) {
    const PngHeader header = readPngHeader(kResources / path);
    EXPECT_TRUE(header.valid) << path;
    return header;
}

engine::RefPtr<engine::Dictionary> readPlist(const fs::path& file) {
    return engine::plist::readFile(file.string());
}

// Every stage file of the campaign, by its path below the resource folder.
std::vector<fs::path> stageFiles(const char* prefix) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kResources / "levels")) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(BattlePictureFiles, EveryStageBackgroundCoversItsMap) {
    const auto stages = stageFiles("level_");
    ASSERT_FALSE(stages.empty());
    for (const fs::path& stage : stages) {
        SCOPED_TRACE(stage.filename().string());
        const auto config = readPlist(stage);
        ASSERT_TRUE(config);
        const PngHeader background = picture(config->stringValue("background"));
        EXPECT_EQ(static_cast<int>(background.width), config->intValue("map_width"));
        EXPECT_EQ(static_cast<int>(background.height), config->intValue("map_height"));
    }
}

// A bar's fill is centred on its frame and must fit inside it; a unit's health fills lie on the
// corner of their trough, so they are the trough's size.
TEST(BattlePictureFiles, BarFillsFitTheirFrames) {
    for (const auto& [frame, fill] :
         {std::pair{"battle/battle_bar_user_background.png", "battle/battle_bar_user.png"},
          std::pair{"battle/battle_bar_enemy_background.png", "battle/battle_bar_enemy.png"},
          std::pair{"battle/battle_energy_bar_background.png", "battle/battle_energy_bar.png"}}) {
        const PngHeader outer = picture(frame);
        const PngHeader inner = picture(fill);
        EXPECT_LT(inner.width, outer.width) << fill;
        EXPECT_LT(inner.height, outer.height) << fill;
    }
    const PngHeader trough = picture("bars/health_back.png");
    for (const char* fill : {"bars/health_green.png", "bars/health_red.png"}) {
        const PngHeader bar = picture(fill);
        EXPECT_EQ(bar.width, trough.width) << fill;
        EXPECT_EQ(bar.height, trough.height) << fill;
    }
}

TEST(BattlePictureFiles, DeploymentWindowHoldsTheLargestRallyGrid) {
    const auto rally = readPlist(kResources / "rally.plist");
    ASSERT_TRUE(rally && rally->arrayValue("rally"));
    int columns = 0;
    int rows = 0;
    for (const engine::Value& level : rally->arrayValue("rally")->items()) {
        columns = std::max(columns, level.asDictionary()->intValue("grid_x"));
        rows = std::max(rows, level.asDictionary()->intValue("grid_y"));
    }
    for (const auto& stage : stageFiles("level_")) {
        const auto config = readPlist(stage);
        columns = std::max(columns, config->intValue("grid_width"));
        rows = std::max(rows, config->intValue("grid_height"));
    }
    const PngHeader empty = picture("level/grid_off.png");
    const PngHeader occupied = picture("level/grid_on.png");
    EXPECT_EQ(empty.width, occupied.width);
    EXPECT_EQ(empty.height, occupied.height);
    const PngHeader window = picture("battle/battle_grid_window.png");
    EXPECT_GE(window.width, static_cast<uint32_t>(columns) * empty.width);
    EXPECT_GE(window.height, static_cast<uint32_t>(rows) * empty.height);
}

// The deployment grid shows each unit by the "units_icon" of its army entry; the player's
// entries name "unit_image/rally_" + kind + ".png".
TEST(BattlePictureFiles, EveryArmyIconExists) {
    const auto armies = stageFiles("army_");
    ASSERT_FALSE(armies.empty());
    for (const fs::path& army : armies) {
        const auto config = readPlist(army);
        ASSERT_TRUE(config && config->arrayValue("units")) << army;
        for (const engine::Value& unit : config->arrayValue("units")->items()) {
            picture(unit.asDictionary()->stringValue("units_icon"));
        }
    }
    const auto catalogue = readPlist(kResources / "game_units.plist");
    ASSERT_TRUE(catalogue && catalogue->arrayValue("units"));
    for (const engine::Value& unit : catalogue->arrayValue("units")->items()) {
        picture("unit_image/rally_" + unit.asDictionary()->stringValue("name") + ".png");
    }
}

// Buttons, emblems and the result window's pieces are shaped: clear at the corners, drawn in
// the middle.
TEST(BattlePictureFiles, ShapedPicturesHaveClearCornersAndADrawnMiddle) {
    for (const char* path :
         {"battle/battle_vs.png", "pause_btn.png", "battle/battle_energy_image.png",
          "battle/power_flag_on.png", "battle/power_airstrike_off.png",
          "battle/battle_level_win_star2.png", "battle/battle_level_lose_head.png",
          "battle/battle_level_win_title.png", "battle/battle_continue_btn.png",
          "unit_image/rally_rsniper.png"}) {
        SCOPED_TRACE(path);
        const engine::Image image = assetgen_test::decodePicture(kResources / path);
        ASSERT_FALSE(image.empty());
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{image.width - 1, 0}, std::pair{0, image.height - 1},
              std::pair{image.width - 1, image.height - 1}}) {
            EXPECT_EQ(assetgen_test::pixelAt(image, x, y).a, 0) << x << "," << y;
        }
        int drawn = 0;
        for (int x = 0; x < image.width; ++x) {
            drawn += assetgen_test::pixelAt(image, x, image.height / 2).a == 255 ? 1 : 0;
        }
        EXPECT_GT(drawn, 0);
    }
}

}  // namespace
