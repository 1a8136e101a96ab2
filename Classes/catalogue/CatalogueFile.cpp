/*
 * Loads catalogue records in two steps: the file name is resolved and parsed as a property list,
 * then the dictionaries under the root key are picked out. A missing file is logged and gives an
 * empty list.
 */
#include "catalogue/CatalogueFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

std::vector<engine::RefPtr<engine::Dictionary>> readCatalogueEntries(const char* file,
                                                                     const char* rootKey) {
    const std::string path = engine::Files::instance().fullPath(file);
    if (path.empty()) {
        engine::log("Catalogue file %s not found", file);
        return {};
    }
    // The parsed root lives only until this statement ends; the entries outlast it because each is
    // held by its own RefPtr.
    return catalogueEntries(engine::plist::readFile(path).get(), rootKey);
}

std::vector<engine::RefPtr<engine::Dictionary>> catalogueEntries(const engine::Dictionary* root,
                                                                 const char* rootKey) {
    std::vector<engine::RefPtr<engine::Dictionary>> entries;
    const engine::Array* array = root ? root->arrayValue(rootKey) : nullptr;
    if (!array)
        return entries;
    for (const engine::Value& value : *array) {
        if (engine::Dictionary* entry = value.asDictionary())
            entries.emplace_back(entry);
    }
    return entries;
}
