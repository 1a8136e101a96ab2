// The animated sheets of the battle: every unit kind of the catalogue and every projectile has a
// picture and a frame list that the engine reads, named the way the battle asks for its frames.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GeneratedFiles.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine/render/Texture.h"
#include "ui/AnimationView.h"

namespace {

using assetgen_test::kResources;
using assetgen_test::Pixel;
using assetgen_test::pixelAt;

// Each state serves twice: "run" forms the count key "run_frame_size" in a frame list and, behind
// an underscore, the "_run" part of the frame names.
const std::vector<std::string> kUnitStates = {"stay", "run", "attack", "die"};

// The result can be null, so the tests check it before they read from it.
engine::RefPtr<engine::Dictionary> readPlist(const std::string& relative) {
    return engine::plist::readFile((kResources / relative).string());
}

engine::RefPtr<engine::Dictionary> frameList(const std::string& name) {
    return readPlist("unit_animation/" + name + ".plist");
}

// A sheet and its frame list are matched by name alone: NAME.png in unit_image belongs to
// NAME.plist in unit_animation.
engine::Image sheet(const std::string& name) {
    return assetgen_test::decodePicture(kResources / ("unit_image/" + name + ".png"));
}

// The names of the unit kinds in the catalogue (successors share their base kind's name).
std::set<std::string> catalogueUnitNames() {
    std::set<std::string> names;
    const auto catalogue = readPlist("game_units.plist");
    if (!catalogue || !catalogue->arrayValue("units")) {
        // ASSERT macros return without a value and so cannot be used in a function that returns
        // one. The failure is recorded here instead, and the empty set stops the first test at its
        // own ASSERT.
        ADD_FAILURE() << "game_units.plist has no units";
        return names;
    }
    for (const engine::Value& unit : catalogue->arrayValue("units")->items()) {
        names.insert(unit.asDictionary()->stringValue("name"));
    }
    return names;
}

// The names of every "bullet" dictionary anywhere in a catalogue file.
void collectBulletNames(const engine::Value& value, std::set<std::string>& names) {
    // Walks the whole tree, since a bullet may sit at any depth inside dictionaries and arrays.
    // Values of other kinds end the recursion, and the set keeps a name shared by several owners
    // once.
    if (const engine::Dictionary* dictionary = value.asDictionary()) {
        for (const auto& [key, entry] : dictionary->entries()) {
            if (key == "bullet" && entry.asDictionary()) {
                names.insert(entry.asDictionary()->stringValue("name"));
            }
            // The descent goes on into a bullet entry as well, so a bullet held inside another
            // bullet is also found.
            collectBulletNames(entry, names);
        }
    } else if (const engine::Array* array = value.asArray()) {
        for (const engine::Value& entry : array->items()) {
            collectBulletNames(entry, names);
        }
    }
}

std::set<std::string> projectileNames() {
    std::set<std::string> names;
    for (const char* file : {"game_units.plist", "game_powers.plist"}) {
        const auto root = readPlist(file);
        // A file that cannot be read adds no names and no failure here. The projectile test looks
        // for three known names, so an empty result does not pass unnoticed.
        if (root) {
            collectBulletNames(engine::Value(root), names);
        }
    }
    return names;
}

struct FrameBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// A frame missing from the list gives a box of zeros, which is why callers use a width above 0 as
// the sign that the frame exists. The list itself must have a "frames" dictionary, because it is
// used without a check.
FrameBox frameBox(const engine::Dictionary& list, const std::string& frame) {
    const engine::Dictionary* entry = list.dictionaryValue("frames")->dictionaryValue(frame);
    if (!entry) {
        return {};
    }
    return {entry->intValue("x"), entry->intValue("y"), entry->intValue("w"), entry->intValue("h")};
}

TEST(UnitSheetFiles, EveryCatalogueUnitHasItsFourAnimations) {
    const std::set<std::string> names = catalogueUnitNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto list = frameList(name);
        ASSERT_TRUE(list && list->dictionaryValue("frames"));
        for (const std::string& state : kUnitStates) {
            // Frames are numbered from 1 up to and including this count, so a count of 3 requires
            // frames 1, 2 and 3.
            const int count = list->intValue(state + "_frame_size");
            EXPECT_GE(count, 3) << state;
            for (int k = 1; k <= count; ++k) {
                EXPECT_GT(frameBox(*list, AnimationView::frameName(name, "_" + state, k)).w, 0)
                    << state << " " << k;
            }
        }
        // The anchor is a fraction of the frame, and both bounds are exclusive: an anchor on the
        // very edge, at 0 or 1, fails.
        for (const char* key : {"anchor_point_x", "anchor_point_y"}) {
            EXPECT_GT(list->floatValue(key), 0.0f) << key;
            EXPECT_LT(list->floatValue(key), 1.0f) << key;
        }
    }
}

TEST(UnitSheetFiles, ProjectilesAndTheBlastHaveTheirAnimations) {
    std::set<std::string> names = projectileNames();
    // Shows that the search reached the nested entries. With an empty set the loop below would
    // check nothing and still pass.
    EXPECT_TRUE(names.count("mortar_shell") && names.count("cannon_shell") && names.count("bomb"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto list = frameList(name);
        ASSERT_TRUE(list);
        // A projectile needs at least the first frame of its flight and of its hit; the frame
        // counts are not looked at here.
        for (const char* state : {"run", "attack"}) {
            EXPECT_GT(
                frameBox(*list, AnimationView::frameName(name, std::string("_") + state, 1)).w, 0)
                << state;
        }
    }
    // The blast runs past nine frames, so its names switch to two digits ("boom_attack0010.png").
    const auto blast = frameList("boom");
    ASSERT_TRUE(blast);
    const int count = blast->intValue("attack_frame_size");
    // Ten is the least that takes the loop below over the step from one digit to two.
    EXPECT_GE(count, 10);
    for (int k = 1; k <= count; ++k) {
        EXPECT_GT(frameBox(*blast, AnimationView::frameName("boom", "_attack", k)).w, 0) << k;
    }
}

// The air strike's aeroplane flies with "run", the flag and the reinforcement stand with "stay";
// each power's description names its sheet. The flag stands on its pole's foot.
TEST(UnitSheetFiles, EveryPowerHasTheAnimationItPlays) {
    const auto powers = readPlist("game_powers.plist");
    ASSERT_TRUE(powers && powers->arrayValue("powers"));
    for (const engine::Value& entry : powers->arrayValue("powers")->items()) {
        const engine::Dictionary* power = entry.asDictionary();
        const std::string name = power->dictionaryValue("description")->stringValue("name");
        SCOPED_TRACE(name);
        const auto list = frameList(name);
        ASSERT_TRUE(list);
        // Type 3 is the power that flies. The suffix keeps its underscore for the frame names and
        // drops it for the count key, so "_run" reads "run_frame_size".
        const std::string suffix = power->intValue("type") == 3 ? "_run" : "_stay";
        const int count = list->intValue(suffix.substr(1) + "_frame_size");
        EXPECT_GE(count, 2);
        for (int k = 1; k <= count; ++k) {
            EXPECT_GT(frameBox(*list, AnimationView::frameName(name, suffix, k)).w, 0) << k;
        }
    }
    const auto flag = frameList("flag");
    ASSERT_TRUE(flag);
    // EXPECT_FLOAT_EQ forgives only rounding, so a change to the flag's anchor in its list has to
    // be made here too.
    EXPECT_FLOAT_EQ(flag->floatValue("anchor_point_x"), 0.27f);
    EXPECT_FLOAT_EQ(flag->floatValue("anchor_point_y"), 0.088f);
}

// Every frame lies inside its sheet, is drawn (not empty), and the frames of an animation are
// not all the same picture.
TEST(UnitSheetFiles, FramesLieOnTheirSheetAndAnimate) {
    std::set<std::string> names = catalogueUnitNames();
    // The set drops names that occur twice, so a sheet shared by several owners is examined once.
    names.merge(projectileNames());
    names.insert({"boom", "plane", "flag"});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto list = frameList(name);
        const engine::Image image = sheet(name);
        ASSERT_TRUE(list && list->dictionaryValue("frames"));
        ASSERT_FALSE(image.empty());
        for (const auto& [frame, value] : list->dictionaryValue("frames")->entries()) {
            const FrameBox box = frameBox(*list, frame);
            // These checks must be ASSERTs and come before the pixel loop, which would otherwise
            // read outside the picture. A box may end exactly on the border: on a sheet 64 wide, x
            // 48 with w 16 passes and w 17 fails.
            ASSERT_GT(box.w, 0) << frame;
            ASSERT_GT(box.h, 0) << frame;
            ASSERT_GE(box.x, 0) << frame;
            ASSERT_GE(box.y, 0) << frame;
            ASSERT_LE(box.x + box.w, image.width) << frame;
            ASSERT_LE(box.y + box.h, image.height) << frame;
            int visible = 0;
            for (int y = box.y; y < box.y + box.h; ++y) {
                for (int x = box.x; x < box.x + box.w; ++x) {
                    // Nearly transparent pixels, with alpha up to 32, do not count as drawn, so a
                    // faint haze cannot make an empty frame pass.
                    visible += pixelAt(image, x, y).a > 32 ? 1 : 0;
                }
            }
            EXPECT_GT(visible, 20) << frame;
        }
        for (const std::string& state : kUnitStates) {
            const FrameBox first = frameBox(*list, AnimationView::frameName(name, "_" + state, 1));
            const FrameBox second = frameBox(*list, AnimationView::frameName(name, "_" + state, 2));
            // Not every sheet has all four states; the aeroplane, for one, is asked for "run" and
            // not for "stay". A state without a first or second frame has nothing to compare and
            // is skipped.
            if (first.w == 0 || second.w == 0) {
                continue;
            }
            bool differs = false;
            for (int y = 0; y < first.h && !differs; ++y) {
                for (int x = 0; x < first.w && !differs; ++x) {
                    // Both pixels are taken at the same offset within their own box, so the
                    // frames' different places on the sheet do not count as a difference. One
                    // differing pixel, alpha included, ends both loops.
                    const Pixel a = pixelAt(image, first.x + x, first.y + y);
                    const Pixel b = pixelAt(image, second.x + x, second.y + y);
                    differs = a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
                }
            }
            EXPECT_TRUE(differs) << state;
        }
    }
}

TEST(UnitSheetFiles, TheEngineCutsEveryFrameFromTheSheet) {
    // The frame list is passed to the cache as a relative path, so the engine's file lookup is
    // pointed at the built resources first.
    engine::Files::instance().setResourceFolders({kResources.string() + "/"});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    // The cache is shared by the whole process. Emptying it first means the frame looked up below
    // must come from this load.
    cache.removeAll();
    const auto texture =
        engine::makeRef<engine::Texture>(sheet("rmarine"), std::string("unit_image/rmarine.png"));
    const auto list = frameList("rmarine");
    ASSERT_TRUE(list);
    // The return value is compared with the size of the list, so a single frame that the engine
    // leaves out fails the test.
    EXPECT_EQ(cache.addFramesFromFile("unit_animation/rmarine.plist", texture.get()),
              static_cast<int>(list->dictionaryValue("frames")->size()));
    const engine::SpriteFrame* frame = cache.getSpriteFrame("rmarine_die0008.png");
    ASSERT_NE(frame, nullptr);
    const FrameBox box = frameBox(*list, "rmarine_die0008.png");
    EXPECT_EQ(frame->getRect().origin.x, box.x);
    EXPECT_EQ(frame->getRect().size.height, box.h);
    // Later tests must not find these frames in the shared cache. The cache lets go of them before
    // the pool is drained.
    cache.removeAll();
    engine::ReleasePool::current().drain();
}

// The mean of (green - blue) over the drawn pixels of a unit's first standing frame: high for
// olive green, near zero for grey.
double greenness(const std::string& name) {
    const auto list = frameList(name);
    const engine::Image image = sheet(name);
    if (!list || image.empty()) {
        ADD_FAILURE() << name;
        return 0;
    }
    const FrameBox box = frameBox(*list, AnimationView::frameName(name, "_stay", 1));
    double sum = 0;
    int count = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Pixel pixel = pixelAt(image, x, y);
            // Soft edge pixels are left out because their colour is blended and would blur the
            // mean. A solid pixel with green 110 and blue 60 adds 50, while a grey one with 120
            // and 120 adds 0.
            if (pixel.a > 200) {
                sum += pixel.g - pixel.b;
                ++count;
            }
        }
    }
    // A frame without solid pixels gives 0 instead of a division by zero.
    return count > 0 ? sum / count : 0;
}

TEST(UnitSheetFiles, ThePlayersArmyIsGreenAndTheEnemysGrey) {
    const std::set<std::string> names = catalogueUnitNames();
    int pairs = 0;
    for (const std::string& enemy : names) {
        // An enemy kind carries the player's name with an "r" in front, as "rmarine" does for
        // "marine". A name that merely starts with "r" is passed over unless the rest is a
        // catalogue name too.
        if (enemy.size() < 2 || enemy[0] != 'r' || !names.count(enemy.substr(1))) {
            continue;
        }
        SCOPED_TRACE(enemy);
        ++pairs;
        // The margin is relative, so the two armies must differ clearly whatever their exact
        // shades: an enemy mean of 3 asks for more than 15 from its counterpart.
        EXPECT_GT(greenness(enemy.substr(1)), greenness(enemy) + 12);
    }
    // Without this, a catalogue with no matching names would pass with nothing compared.
    EXPECT_GT(pairs, 0);
}

}  // namespace
