/*
 * Checks that filling a dictionary from a list in one go leaves it the same as setting the entries
 * one by one: same key order, same values, nothing left from before. The key lists vary in length
 * and in repeats, to cover the dictionary both with and without its index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace {

using engine::Dictionary;
using engine::makeRef;
using engine::Value;

struct AssignCase {
    const char* name;
    std::vector<std::string> keys;
};

std::vector<std::string> numbered(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("k" + std::to_string(i));
    return keys;
}

// The repeats go last, so they meet keys that are already in the list, unless a new key is passed
// on purpose.
std::vector<std::string> withRepeats(std::vector<std::string> keys,
                                     std::vector<std::string> repeats) {
    keys.insert(keys.end(), repeats.begin(), repeats.end());
    return keys;
}

class DictionaryAssign : public testing::TestWithParam<AssignCase> {};

// Assigning a list gives what setting each entry in turn gives, around the size at which the
// dictionary starts keeping an index.
TEST_P(DictionaryAssign, MatchesSettingEachEntryInTurn) {
    const std::vector<std::string>& keys = GetParam().keys;
    auto expected = makeRef<Dictionary>();
    std::vector<Dictionary::Entry> entries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The value is the position in the list, so it tells which of several equal keys won: for
        // b, a, b the key b must end as 2.
        expected->set(keys[i], Value(static_cast<int>(i)));
        entries.emplace_back(keys[i], Value(static_cast<int>(i)));
    }
    auto assigned = makeRef<Dictionary>();
    assigned->set("old", Value("gone"));
    assigned->assign(std::move(entries));

    EXPECT_EQ(assigned->keys(), expected->keys());
    EXPECT_TRUE(*assigned == *expected);
    EXPECT_FALSE(assigned->contains("old"));
    for (const std::string& key : keys)
        EXPECT_EQ(assigned->intValue(key), expected->intValue(key)) << key;
    // A further key must still go in at the end, which shows that the assigned dictionary stays
    // usable.
    assigned->set("added", Value(1));
    EXPECT_EQ(assigned->keys().back(), "added");
    EXPECT_EQ(assigned->size(), expected->size() + 1);
}

// Repeats do not add to the size: eleven keys with k3 and k10 again stay at eleven, while k11 in
// the next case makes twelve, with k0 repeated on both sides of that step.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DictionaryAssign,
    testing::Values(AssignCase{"Empty", {}},
                    AssignCase{"RepeatedSmall", {"b", "a", "b", "", "a", ""}},
                    AssignCase{"JustBelowIndex", withRepeats(numbered(11), {"k3", "k10"})},
                    AssignCase{"RepeatAtIndexSize", withRepeats(numbered(11), {"k0", "k11", "k0"})},
                    AssignCase{"Large", withRepeats(numbered(40), {"k39", "k0", "k12", "k40"})}),
    [](const testing::TestParamInfo<AssignCase>& info) { return std::string(info.param.name); });

}  // namespace
