/*
 * Checks that DictionaryCache reads a file once and then gives out the same dictionary, that a
 * failed read is not remembered, and that a Config keeps its dictionary alive without the cache.
 * Each test starts with an empty cache, which CatalogueTest sees to.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "catalogue/CatalogueTestSupport.h"
#include "catalogue/Config.h"
#include "catalogue/DictionaryCache.h"
#include "engine_core/TestSupport.h"

namespace {

using catalogue_testing::CatalogueTest;
using catalogue_testing::writeCatalogue;

using DictionaryCacheTest = CatalogueTest;

TEST_F(DictionaryCacheTest, SecondLookupGivesTheSameDictionaryWithoutReadingTheFile) {
    writeCatalogue(file("a.plist"), "units", {{{"id", "1"}}});
    engine::Dictionary* first = DictionaryCache::getInstance()->getDictionary("a.plist");
    ASSERT_NE(first, nullptr);
    // With the file gone, only the cache can answer the second lookup.
    std::filesystem::remove(file("a.plist"));
    EXPECT_EQ(DictionaryCache::getInstance()->getDictionary("a.plist"), first);
    // Records made from the same path share the cached dictionary.
    EXPECT_EQ(Config("a.plist").getDictionary(), first);
}

TEST_F(DictionaryCacheTest, UnreadableFileLogsAndIsTriedAgainLater) {
    testing_support::LogCapture log;
    EXPECT_EQ(DictionaryCache::getInstance()->getDictionary("late.plist"), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Dict late.plist not found"});
    // Only a successful read is kept, so the same path works as soon as the file exists.
    writeCatalogue(file("late.plist"), "units", {});
    EXPECT_NE(DictionaryCache::getInstance()->getDictionary("late.plist"), nullptr);
}

TEST_F(DictionaryCacheTest, RecordKeepsItsDictionaryAfterTheCacheIsGone) {
    writeCatalogue(file("b.plist"), "units", {{{"id", "1"}}});
    const Config record("b.plist");
    // The record must hold a reference of its own; a bare pointer into the cache would dangle from
    // here on.
    EXPECT_TRUE(DictionaryCache::DeleteInstance());
    ASSERT_NE(record.getDictionary(), nullptr);
    EXPECT_TRUE(record.getDictionary()->contains("units"));
}

}  // namespace
