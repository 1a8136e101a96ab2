// Property-list files that several readers share, each read once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

// Keeps every property-list file it has read, by the exact path it was asked for, for as long as
// the cache lives; entries are never evicted. Game thread only.
class DictionaryCache {
public:
    // One cached file: the dictionary read (retained) and the path it was asked for.
    struct DictionaryItem {
        engine::RefPtr<engine::Dictionary> dictionary;
        std::string path;
        bool operator==(const DictionaryItem& other) const { return path == other.path; }
    };

    static DictionaryCache* getInstance();
    // Destroys the cache, releasing its dictionaries; true if there was one.
    static bool DeleteInstance();

    // The dictionary of the file at `path` (resolved through the resource folders), read on the
    // first request. A file that cannot be read logs "Dict <path> not found" and gives null
    // without being remembered, so a later call tries again. The cache keeps the dictionary.
    engine::Dictionary* getDictionary(const std::string& path);

private:
    DictionaryCache() = default;

    std::vector<DictionaryItem> items_;
};
