// Helpers for the catalogue tests: catalogue files written into a temporary resource folder, and
// the catalogue's singletons started afresh around each test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "engine_core/TestSupport.h"

namespace catalogue_testing {

// One record as key/text pairs, in file order.
using Record = std::vector<std::pair<std::string, std::string>>;

// A dictionary of text values.
engine::RefPtr<engine::Dictionary> dictionaryOf(const Record& record);

// Writes a catalogue file: a root dictionary whose `rootKey` holds one dictionary per record.
void writeCatalogue(const std::string& path, const std::string& rootKey,
                    const std::vector<Record>& records);

// A temporary folder that is the only resource folder and the writable folder while the test
// runs; the catalogue, powers and dictionary-cache singletons are destroyed before and after.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string file(const std::string& name) const { return folder_.file(name); }
    const std::string& folder() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
    std::vector<std::string> savedFolders_;
    std::string savedWritable_;
};

}  // namespace catalogue_testing
