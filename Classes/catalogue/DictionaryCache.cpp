/*
 * Reads property-list files once and keeps them in a list owned by a single instance, made on
 * first use and again after a deletion.
 */
#include "catalogue/DictionaryCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace {
std::unique_ptr<DictionaryCache> instance;
}

DictionaryCache* DictionaryCache::getInstance() {
    if (!instance)
        instance.reset(new DictionaryCache());
    return instance.get();
}

bool DictionaryCache::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

engine::Dictionary* DictionaryCache::getDictionary(const std::string& path) {
    for (const DictionaryItem& item : items_) {
        // Paths are compared as given, so two spellings of one file are stored separately.
        if (item.path == path)
            return item.dictionary.get();
    }
    const std::string fullPath = engine::Files::instance().fullPath(path);
    engine::RefPtr<engine::Dictionary> dictionary =
        fullPath.empty() ? nullptr : engine::plist::readFile(fullPath);
    if (!dictionary) {
        engine::log("Dict %s not found", engine::logName(path).c_str());
        // A failure is not remembered: the next request tries the file again.
        return nullptr;
    }
    // The stored reference keeps the returned pointer valid after the local one ends; a caller
    // that outlives the cache must retain it, as Config does.
    items_.push_back(DictionaryItem{dictionary, path});
    return dictionary.get();
}
