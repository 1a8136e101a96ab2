/*
 * Follows a unit's values from a dictionary of texts through UnitConfig into UnitInfo, and back
 * out through createUnitDict(). The tests pin the defaults of a record built without a dictionary,
 * the conversion of texts to numbers, the attack speed chosen by unit name, and the keys the
 * written dictionary carries. UnitConfig is given a raw pointer, so each test keeps the dictionary
 * alive for as long as the config is used.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/CatalogueTestSupport.h"
#include "catalogue/UnitConfig.h"
#include "catalogue/UnitInfo.h"

namespace {

using catalogue_testing::dictionaryOf;

// The battle values of two records are the same.
void expectSameBattleValues(const UnitInfo& a, const UnitInfo& b) {
    // Defence is not compared here, because createUnitDict() writes no "protect" key and the value
    // therefore does not survive the round trip.
    EXPECT_EQ(a.getType(), b.getType());
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getId(), b.getId());
    EXPECT_EQ(a.getPostId(), b.getPostId());
    EXPECT_FLOAT_EQ(a.getHealth(), b.getHealth());
    EXPECT_FLOAT_EQ(a.getMaxHealth(), b.getMaxHealth());
    EXPECT_FLOAT_EQ(a.getRange(), b.getRange());
    EXPECT_FLOAT_EQ(a.getDamage(), b.getDamage());
    EXPECT_FLOAT_EQ(a.getAbility(), b.getAbility());
    EXPECT_FLOAT_EQ(a.getSpeedX(), b.getSpeedX());
    EXPECT_FLOAT_EQ(a.getSpeedY(), b.getSpeedY());
    EXPECT_EQ(a.getMinimalRange(), b.getMinimalRange());
    EXPECT_FLOAT_EQ(a.getAnimationAttackSpeed(), b.getAnimationAttackSpeed());
}

// These defaults belong to a record with no dictionary at all. With a dictionary that merely lacks
// the key, the range is 0 and not 3, as the next test shows.
TEST(UnitInfo, StartsWithTheDefaultsOfARecordWithoutDictionary) {
    const UnitInfo unit;
    EXPECT_FLOAT_EQ(unit.getRange(), 3.0f);
    EXPECT_FLOAT_EQ(unit.getAnimationAttackSpeed(), 1.0f);
    EXPECT_EQ(unit.getTrainingTime(), 10);
    EXPECT_FLOAT_EQ(unit.getTrainingPrice(), 10.0f);
    EXPECT_EQ(unit.getCondition(), nullptr);
    EXPECT_EQ(unit.getBulletInfo(), nullptr);
}

TEST(UnitInfo, ReadsTheBattleValuesOfAUnitDictionary) {
    const auto entry = dictionaryOf({{"id", "4"},
                                     {"name", "mortar"},
                                     {"type", "bullet"},
                                     {"health", "120.5"},
                                     {"damage", "30"},
                                     {"ability", "2.5"},
                                     {"protect", "3"},
                                     {"range", "400"},
                                     {"minimal_range", "2.9"},
                                     {"speed_x", "1.25"},
                                     {"speed_y", "0.75"},
                                     {"postId", "2"},
                                     {"anim_attack_speed", "0.4"}});
    const UnitConfig config(entry.get());
    const UnitInfo unit(&config);
    EXPECT_EQ(unit.getId(), 4);
    EXPECT_EQ(unit.getName(), "mortar");
    EXPECT_EQ(unit.getType(), "bullet");
    EXPECT_FLOAT_EQ(unit.getHealth(), 120.5f);
    // The single "health" text fills both the current and the maximum health.
    EXPECT_FLOAT_EQ(unit.getMaxHealth(), 120.5f);
    EXPECT_FLOAT_EQ(unit.getDefence(), 3.0f);
    // The text "2.9" is cut to 2, not rounded to 3.
    EXPECT_EQ(unit.getMinimalRange(), 2);
    EXPECT_EQ(unit.getPostId(), 2);
    EXPECT_FLOAT_EQ(unit.getAnimationAttackSpeed(), 0.4f);
    // Keys the battle does not read keep the defaults; a missing key reads as 0.
    EXPECT_EQ(unit.getTrainingTime(), 10);
    const auto bare = dictionaryOf({{"name", "sapper"}});
    const UnitConfig bareConfig(bare.get());
    EXPECT_FLOAT_EQ(UnitInfo(&bareConfig).getRange(), 0.0f);
}

// 3e38 still fits a float, whose largest value is about 3.4e38, but is far beyond int. C++ leaves
// such a conversion undefined, so the value has to be limited before it is converted.
TEST(UnitInfo, AMinimalRangeBeyondTheIntegersStopsAtTheLargestOne) {
    const auto entry = dictionaryOf({{"name", "mortar"}, {"minimal_range", "3e38"}});
    const UnitConfig config(entry.get());
    EXPECT_EQ(UnitInfo(&config).getMinimalRange(), std::numeric_limits<int>::max());
}

TEST(UnitInfo, AttackAnimationSpeedFallsBackByName) {
    struct Case {
        const char* name;
        const char* speed;  // null when the key is absent
        float expected;
    };
    // A missing speed and a speed of "0" both lead to the fallback: 0.2 for marine and rmarine,
    // 0.5 for comando and rcomando. A written speed such as "0.3" wins over it, and a name without
    // a fallback, such as mortar, stays at 0.
    const Case cases[] = {{"marine", nullptr, 0.2f},  {"rmarine", "0", 0.2f},
                          {"comando", nullptr, 0.5f}, {"rcomando", nullptr, 0.5f},
                          {"marine", "0.3", 0.3f},    {"mortar", nullptr, 0.0f}};
    for (const Case& c : cases) {
        catalogue_testing::Record record = {{"name", c.name}};
        // A null speed leaves the key out altogether, which is a different input from an empty
        // text.
        if (c.speed)
            record.emplace_back("anim_attack_speed", c.speed);
        const auto entry = dictionaryOf(record);
        const UnitConfig config(entry.get());
        EXPECT_FLOAT_EQ(UnitInfo(&config).getAnimationAttackSpeed(), c.expected) << c.name;
    }
}

TEST(UnitInfo, UnitDictionaryRoundTripsThroughUnitConfig) {
    UnitInfo unit;
    unit.setType("bullet");
    unit.setName("mortar");
    unit.setHealth(150.0f);
    unit.setMaxHealth(150.0f);
    unit.setId(5);
    unit.setPostId(3);
    unit.setRange(3.5f);
    unit.setDamage(12.5f);
    unit.setAbility(0.25f);
    unit.setSpeedX(1.1f);
    unit.setSpeedY(0.7f);
    unit.setMinimalRange(120);
    unit.setAnimationAttackSpeed(0.35f);
    // Set to a value other than zero so that the missing "protect" key below shows that defence is
    // left out whatever it holds.
    unit.setDefence(9.0f);
    auto bullet = std::make_unique<BulletInfo>();
    bullet->setAngle(45.0f);
    bullet->setDamage(30.5f);
    bullet->setRange(40.0f);
    bullet->setName("mortar_shell");
    // Ownership of the bullet passes to the unit, so the local pointer must not be used after
    // this.
    unit.setBulletInfo(std::move(bullet));

    engine::RefPtr<engine::Dictionary> dictionary = unit.createUnitDict();
    // Numbers are written in their short form: 150.0f becomes "150" and 3.5f becomes "3.5", with
    // no trailing zeros.
    EXPECT_EQ(dictionary->stringValue("health"), "150");
    EXPECT_EQ(dictionary->stringValue("range"), "3.5");
    EXPECT_FALSE(dictionary->contains("protect"));
    // keys() keeps the order of insertion, so the comparison pins the order of writing as well as
    // the set of keys, with "bullet" last.
    const std::vector<std::string> keys = {
        "type",   "name",    "health",  "id",      "postId",        "range",
        "damage", "ability", "speed_x", "speed_y", "minimal_range", "anim_attack_speed",
        "bullet"};
    EXPECT_EQ(dictionary->keys(), keys);

    const UnitConfig config(dictionary.get());
    const UnitInfo readBack(&config);
    expectSameBattleValues(unit, readBack);
    // The comparison above does not look at the bullet, so its nested dictionary is checked here
    // through the config.
    const engine::Dictionary* bulletDict = config.getBulletDict();
    ASSERT_NE(bulletDict, nullptr);
    EXPECT_EQ(bulletDict->keys(), (std::vector<std::string>{"angle", "damage", "range", "name"}));
    EXPECT_EQ(bulletDict->stringValue("damage"), "30.5");
    EXPECT_EQ(bulletDict->stringValue("name"), "mortar_shell");
}

// The key must be absent, not present with an empty dictionary, so that a reader gets null from
// getBulletDict().
TEST(UnitInfo, KindWithoutBulletWritesNoBulletKey) {
    UnitInfo unit;
    unit.setName("sapper");
    engine::RefPtr<engine::Dictionary> dictionary = unit.createUnitDict();
    EXPECT_FALSE(dictionary->contains("bullet"));
    EXPECT_EQ(UnitConfig(dictionary.get()).getBulletDict(), nullptr);
}

// A null pointer and a dictionary without keys count as equally empty, and one key of any name is
// enough to end that. The temporary dictionaries live until the end of each full expression, so
// the raw pointers stay valid during the calls.
TEST(UnitConfig, IsEmptyWithoutDictionaryOrKeys) {
    EXPECT_TRUE(UnitConfig(nullptr).isEmpty());
    EXPECT_EQ(UnitConfig(nullptr).getUnitName(), "");
    EXPECT_TRUE(UnitConfig(dictionaryOf({}).get()).isEmpty());
    EXPECT_FALSE(UnitConfig(dictionaryOf({{"id", "1"}}).get()).isEmpty());
}

}  // namespace
