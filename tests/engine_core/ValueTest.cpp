/*
 * Checks how a Value turns text into numbers and flags and numbers back into text, and how a
 * Dictionary keeps its key order and lookups through inserts and removals. The out-of-range checks
 * run one body over a table of cases while a LogCapture listens, so the returned number and the
 * logged complaint are tested together. The remaining tests walk local tables or one dictionary,
 * where later steps depend on the entries left by earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/core/Value.h"

using engine::Dictionary;
using engine::Value;

namespace {

// A number from a file that does not fit its type: what each reader gives, always with a line.
struct BoundedCase {
    const char* name;
    const char* text;
    int asInt;
    long long asInt64;
    float asFloat;
    double asDouble;
};

class ValueBounds : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(ValueBounds, OutOfRangeNumbersReadAsABoundOrZeroWithALogLine) {
    const BoundedCase& c = GetParam();
    const Value value(c.text);
    // Starts after the value is built, so the lines it holds come from the four reads below.
    testing_support::LogCapture log;
    EXPECT_EQ(value.asInt(), c.asInt);
    EXPECT_EQ(value.asInt64(), c.asInt64);
    EXPECT_EQ(value.asFloat(), c.asFloat);
    EXPECT_EQ(value.asDouble(), c.asDouble);
    // One line from whichever reader complained is enough: 99999999999999 overflows int but fits a
    // long long.
    EXPECT_TRUE(log.contains(c.text)) << "no log line names " << c.text;
}

constexpr long long kBigCoins = 99999999999999LL;
constexpr int kIntMax = 2147483647;
// Written as a subtraction because 2147483648 does not fit an int, so negating that literal would
// give a wider type.
constexpr int kIntMin = -kIntMax - 1;

// Integers too large or small clamp to the nearest bound, while nan and infinity give 0. The
// integer readers stop at the e, so 1e39 reads as 1 there, as 0 for a float it overflows, and in
// full as a double.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValueBounds,
    ::testing::Values(BoundedCase{"CoinsBeyondInt", "99999999999999", kIntMax, kBigCoins, 1e14f,
                                  99999999999999.0},
                      BoundedCase{"BelowInt", "-3000000000", kIntMin, -3000000000LL, -3e9f, -3e9},
                      BoundedCase{"BeyondLong", "99999999999999999999", kIntMax,
                                  9223372036854775807LL, 1e20f, 1e20},
                      BoundedCase{"NotANumber", "nan", 0, 0, 0, 0},
                      BoundedCase{"Infinite", "-inf", 0, 0, 0, 0},
                      BoundedCase{"BeyondFloat", "1e39", 1, 1, 0, 1e39},
                      BoundedCase{"BeyondDouble", "1e400", 1, 1, 0, 0}),
    [](const ::testing::TestParamInfo<BoundedCase>& info) { return info.param.name; });

TEST(Value, NumbersInRangeLeaveNoLogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(Value("2147483647").asInt(), kIntMax);
    EXPECT_EQ(Value("-2147483648").asInt(), kIntMin);
    EXPECT_EQ(Value("3.4e38").asFloat(), 3.4e38f);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace

// Floating-point numbers keep six significant digits, so 1234567.0 becomes 1.23457e+06. Exponents
// start at 1e6 and below 0.0001.
TEST(Value, NumbersAreStoredAsText) {
    struct Case {
        Value value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {Value(25), "25"},
        {Value(-7), "-7"},
        {Value(1700000000123LL), "1700000000123"},
        {Value(0.1), "0.1"},
        {Value(25.5f), "25.5"},
        {Value(100.0), "100"},
        {Value(1.0 / 3), "0.333333"},
        {Value(1234567.0), "1.23457e+06"},
        {Value(1e6), "1e+06"},
        {Value(0.0001), "0.0001"},
        {Value(0.00001), "1e-05"},
        {Value(-2.5), "-2.5"},
        {Value(true), "true"},
        {Value(false), "false"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.asString(), c.text);
}

// Integer reads take the leading digits, so 1e+06 gives 1 where the double gives 1000000. As a
// flag, text is true unless it is empty, 0 or false in either case shown.
TEST(Value, TextReadsAsNumbersAndFlags) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    };
    const std::vector<Case> cases = {
        {"25.9", 25, 25.9, true}, {"-3", -3, -3, true},    {"", 0, 0, false},
        {"0", 0, 0, false},       {"false", 0, 0, false},  {"FALSE", 0, 0, false},
        {"true", 0, 0, true},     {"12abc", 12, 12, true}, {"1e+06", 1, 1e6, true},
        {" 7", 7, 7, true},
    };
    for (const Case& c : cases) {
        const Value value(c.text);
        EXPECT_EQ(value.asInt(), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(value.asDouble(), c.asDouble) << c.text;
        EXPECT_EQ(value.asBool(), c.asBool) << c.text;
    }
}

TEST(Dictionary, LookupsStayRightAsEntriesComeAndGo) {
    // Enough keys to pass the size at which the dictionary indexes its keys, and back below it.
    auto dictionary = engine::makeRef<Dictionary>();
    for (int i = 0; i < 30; ++i)
        dictionary->set("k" + std::to_string(i), Value(i));
    // Setting an existing key replaces its value and keeps its place in the order.
    dictionary->set("k3", Value("again"));
    EXPECT_EQ(dictionary->keys()[3], "k3");
    EXPECT_EQ(dictionary->stringValue("k3"), "again");
    for (int i = 0; i < 25; ++i) {
        if (i == 3)
            continue;
        EXPECT_TRUE(dictionary->remove("k" + std::to_string(i)));
    }
    EXPECT_FALSE(dictionary->remove("k0"));
    EXPECT_EQ(dictionary->keys(),
              (std::vector<std::string>{"k3", "k25", "k26", "k27", "k28", "k29"}));
    // These entries moved forward, k25 from position 25 to 1, so a stale index would return wrong
    // values.
    for (int i = 25; i < 30; ++i)
        EXPECT_EQ(dictionary->intValue("k" + std::to_string(i)), i);
    EXPECT_FALSE(dictionary->contains("k24"));
    // A removed key that is set again joins at the end, not at its old place.
    dictionary->set("k24", Value(24));
    EXPECT_EQ(dictionary->keys().back(), "k24");
    dictionary->clear();
    EXPECT_TRUE(dictionary->empty());
    EXPECT_FALSE(dictionary->contains("k3"));
}
