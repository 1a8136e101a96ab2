/*
 * Loads the textures, sounds and strings a screen needs and reports progress until everything
 * expected has arrived. A loader goes through startTextureList, which clears the previous screen
 * and queues the listed textures, then adds files of its own; these are counted in total_ and sent
 * to loadAsync. Arrivals come back through loadedTexture, which records the key's path, registers
 * sprite frames, raises loaded_ and tells the listener. The loading ends when loaded_ meets
 * total_, so a file queued here must be counted exactly once. A clearing raises the shared
 * generation, which cuts off arrivals still on their way.
 */
#include "services/ResourceManager.h"

#include <memory>

#include "catalogue/ArmyConfig.h"
#include "catalogue/Condition.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/PowersManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitConfig.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "profile/ProfileManager.h"
#include "services/MusicManager.h"
#include "services/ResourceLoadingListener.h"
#include "services/SoundManager.h"
#include "services/SystemLanguage.h"

namespace {

engine::RefPtr<ResourceManager> instance;
// Raised by every clearing, across managers, so that a load started for an earlier screen (or
// an earlier manager) counts for nothing.
unsigned generation = 0;

// Marks a key whose texture is a unit's sprite sheet. loadUnitImage puts it before the unit's
// name, and loadedTexture looks for it to know that frames must be registered too.
constexpr const char* kFramesPrefix = "frames:";

// True when the texture list names the key among its textures.
bool listsTexture(const engine::Dictionary* list, const std::string& key) {
    const engine::Array* textures = list ? list->arrayValue("textures") : nullptr;
    if (!textures)
        return false;
    for (const engine::Value& entry : *textures) {
        const engine::Dictionary* texture = entry.asDictionary();
        if (texture && texture->stringValue("name") == key)
            return true;
    }
    return false;
}

const char* stringsFile(ResourceManager::LENGUAGE language) {
    return language == ResourceManager::RUSSIAN ? "strings/ru/strings.plist"
                                                : "strings/en/strings.plist";
}

// How many stage groups of the campaign map the current profile has opened; a group without a
// condition is open.
int countOpenGroups(const engine::Dictionary& mapConfig) {
    const engine::Array* items = mapConfig.arrayValue("items");
    if (!items)
        return 0;
    const Profile* profile = ProfileManager::getInstance()->getProfile();
    // Counts the open groups wherever they stand and does not stop at a closed one: with the first
    // and third open and the second closed, the result is 2.
    int open = 0;
    for (const engine::Value& item : *items) {
        const engine::Dictionary* group = item.asDictionary();
        if (!group)
            continue;
        const auto condition = Condition::parse(group->stringValue("condition"));
        if (!condition || condition->accept(profile))
            ++open;
    }
    return open;
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    if (!instance)
        instance = engine::RefPtr<ResourceManager>::adopt(new ResourceManager());
    return instance.get();
}

bool ResourceManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance = nullptr;
    return existed;
}

ResourceManager::ResourceManager() {
    // A system language other than "ru" gives English.
    setLocal(getSystemLang() == "ru" ? RUSSIAN : ENGLISH);
}

std::string ResourceManager::getSystemLang() const {
    return SystemLanguage::current();
}

void ResourceManager::setLocal(LENGUAGE language) {
    language_ = language;
    strings_ = DictionaryCache::getInstance()->getDictionary(stringsFile(language_));
}

std::string ResourceManager::getString(const char* key) {
    // The cache may have been emptied by a change of screen since: select the file again.
    strings_ = DictionaryCache::getInstance()->getDictionary(stringsFile(language_));
    if (!strings_) {
        engine::log("ERROR: Can't find string resourses");
        return {};
    }
    return strings_->stringValue(key);
}

std::string ResourceManager::getString(const char* key, const std::vector<std::string>& values) {
    return LocalisedStrings::fill(getString(key), values);
}

engine::Texture* ResourceManager::getTexture(const std::string& key) {
    const auto found = textures_.find(key);
    if (found == textures_.end()) {
        engine::log("Texture with key - %s not found", key.c_str());
        return nullptr;
    }
    return engine::TextureCache::instance().addImage(found->second);
}

std::string ResourceManager::getTexturePath(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? std::string() : found->second;
}

void ResourceManager::clearTextures() {
    // Only the textures, the key table, the counters and the sounds go; the listener stays set
    // until startTextureList or removeListener changes it.
    engine::TextureCache::instance().removeAll();
    textures_.clear();
    total_ = 0;
    loaded_ = 0;
    ++generation;
    SoundManager::getInstance()->removeAllSounds();
}

void ResourceManager::removeListener(ResourceLoadingListener* listener) {
    if (listener_ == listener)
        listener_ = nullptr;
}

void ResourceManager::loadAsync(const std::string& path, const std::string& key) {
    // The callback carries the generation current when the load was asked for. startTextureList
    // clears before it queues anything, so the files of one loading share the same number, and a
    // later clearing makes them all stale.
    engine::TextureCache::instance().addImageAsync(
        path, [started = generation, path, key](engine::Texture* texture) {
            // A stale arrival must not touch the counters, which by now belong to another loading.
            // The manager itself may also have been destroyed meanwhile, hence the second test.
            if (started != generation || !instance)
                return;
            // A file that could not be read is logged but still passed on: without it loaded_
            // would stay below total_ and the loading would never complete.
            if (!texture)
                engine::log("Texture file %s for key %s not found", path.c_str(), key.c_str());
            instance->loadedTexture(texture, key);
        });
}

void ResourceManager::addTexturesConfig(const std::string& file,
                                        ResourceLoadingListener* listener) {
    startTextureList(file, listener);
    finishIfEmpty();
}

void ResourceManager::startTextureList(const std::string& file, ResourceLoadingListener* listener) {
    clearTextures();
    listener_ = listener;
    engine::Dictionary* list = DictionaryCache::getInstance()->getDictionary(file);
    if (list) {
        const engine::Array* textures = list->arrayValue("textures");
        const int listed = textures ? static_cast<int>(textures->size()) : 0;
        const int count = list->intValue("count");
        // Every listed texture reports once, so the entries are what the loading waits for.
        if (count != listed)
            engine::log("Texture list %s counts %i textures but lists %i", file.c_str(), count,
                        listed);
        // The whole list is added before its first load starts, so that even the first arrival is
        // reported against the full number.
        total_ += listed;
        engine::log("Load count textures = %i of %i", total_, loaded_);
        if (textures) {
            for (const engine::Value& entry : *textures) {
                const engine::Dictionary* texture = entry.asDictionary();
                // An entry that is not a dictionary is still queued, with an empty name and path,
                // because it was counted in `listed` and has to report back like the others.
                const std::string name = texture ? texture->stringValue("name") : std::string();
                const std::string path = texture ? texture->stringValue("path") : std::string();
                engine::log("Load name = %s, path = %s", name.c_str(), path.c_str());
                loadAsync(path, name);
            }
        }
    }
    // A missing list may be passed as null here: loadSounds then does nothing.
    SoundManager::getInstance()->loadSounds(list);
    // The screen's music: the track changes as its loading begins.
    if (list)
        MusicManager::getInstance()->playMusic(list->stringValue("music"));
}

void ResourceManager::loadUnitImage(const std::string& name) {
    engine::log("Load name = %s, path = %s%s%s", name.c_str(), Resources::UNIT_IMAGE_FOLDER,
                name.c_str(), ".png");
    // Nothing is added to total_ here or in loadUnit, so the loaders count the picture themselves
    // before calling.
    loadAsync(Resources::UNIT_IMAGE_FOLDER + name + ".png", kFramesPrefix + name);
}

void ResourceManager::loadMainResources(const std::string& file,
                                        ResourceLoadingListener* listener) {
    total_ = 0;
    loaded_ = 0;
    startTextureList(file, listener);
    for (const auto& unit : ProfileManager::getInstance()->getUnits()) {
        const UnitInfo* kind = GameManager::getInstance()->getUnitById(unit->id);
        // A unit unknown to the catalogue is passed over before it is counted. The rest count one
        // by one, not by kind: three soldiers of the same kind add 3 to the total.
        if (!kind)
            continue;
        ++total_;
        loadUnitImage(kind->getName());
    }
    finishIfEmpty();
}

void ResourceManager::loadLevelsMap(const std::string& file, ResourceLoadingListener* listener) {
    total_ = 0;
    loaded_ = 0;
    startTextureList(file, listener);
    const engine::Dictionary* mapConfig =
        DictionaryCache::getInstance()->getDictionary(Resources::LEVELS_MAP_CONFIG_PATH);
    // Without the map's configuration only the list is loaded, and if that was empty too the
    // completion has to be reported here. Past this point the map picture is always expected, so
    // no such check is needed.
    if (!mapConfig) {
        finishIfEmpty();
        return;
    }
    ++total_;
    loadAsync(mapConfig->stringValue("map_image_path"), Resources::LEVELS_MAP);
    // The road picture is chosen by the number of open groups: with 3 open, the file is the road
    // prefix followed by "3.png". With none open there is no road to load, and none is counted.
    const int open = countOpenGroups(*mapConfig);
    if (open > 0) {
        ++total_;
        loadAsync(Resources::IMAGE_MAP_ROAD + std::to_string(open) + ".png",
                  Resources::LEVELS_ROAD_IMAGE);
    }
}

void ResourceManager::loadBattleConfigs(const std::string& file, const std::string& levelPath,
                                        ResourceLoadingListener* listener) {
    total_ = 0;
    loaded_ = 0;
    startTextureList(file, listener);

    const LevelConfig level(levelPath);
    // The dictionary is held in a local for as long as the ArmyConfig built on its raw pointer is
    // in use; the player's army below is handled the same way.
    const engine::RefPtr<engine::Dictionary> enemyDict = level.getArmyDict();
    const ArmyConfig enemyArmy(enemyDict.get());
    const engine::RefPtr<engine::Dictionary> userDict =
        ProfileManager::getInstance()->getArmyConfig();
    const ArmyConfig userArmy(userDict.get());
    std::vector<const Power*> powers;
    for (const auto& held : ProfileManager::getInstance()->getPowers()) {
        if (const Power* power = PowersManager::getInstance()->getPowerById(held->id))
            powers.push_back(power);
    }
    const auto enemyUnits = enemyArmy.getBattleUnits();
    const auto userUnits = userArmy.getBattleUnits();
    // One battlefield picture, plus an icon and a sprite sheet for each slot of both armies: 3
    // enemy slots and 4 of the player's give 1 + 2 * 7 = 15. Powers are added below as they are
    // found to need files.
    total_ += 1 + 2 * static_cast<int>(enemyUnits.size() + userUnits.size());

    // The path doubles as the key, so getTexture finds the picture by its file name; the slots'
    // icons work the same way.
    loadAsync(level.getBackground(), level.getBackground());
    for (const auto* units : {&enemyUnits, &userUnits}) {
        for (const auto& slot : *units) {
            loadAsync(slot->getUnitsIcon(), slot->getUnitsIcon());
            const auto unit = slot->getUnitConfig();
            // Units with a bullet share the "bomb" effects. Asking again for each such unit is
            // harmless, because loadSound ignores a key it already knows.
            if (unit->getBulletDict())
                SoundManager::getInstance()->loadUnitSounds("bomb");
            loadUnit(unit.get());
        }
    }
    // A power's button pictures are texture keys that the battle's list loads; a key the list
    // does not name is read as an image file of that name.
    const engine::Dictionary* list = DictionaryCache::getInstance()->getDictionary(file);
    for (const Power* power : powers) {
        for (const std::string& key : {power->getPowerImage(), power->getPowerImageSelected()}) {
            // A listed key was already counted and queued by startTextureList, so only the others
            // add to the total.
            if (!listsTexture(list, key)) {
                ++total_;
                loadAsync(key, key);
            }
        }
        // What the power brings onto the field: the soldier of reinforcements, the bombs' sounds
        // of the air strike, and the frames of the aeroplane and the flag.
        UnitConfig effect(power->getDescription());
        if (power->getPowerType() == Power::AIR_STRIKE)
            SoundManager::getInstance()->loadUnitSounds("bomb");
        // A power that names no unit has no frames to load, so it must not be counted.
        if (effect.getUnitName().empty())
            continue;
        // One texture either way: reinforcements also need the unit's sounds, which are not part
        // of the count, while other powers need the frames alone.
        ++total_;
        if (power->getPowerType() == Power::REINFORCEMENTS)
            loadUnit(&effect);
        else
            loadUnitImage(effect.getUnitName());
    }
}

void ResourceManager::loadUnit(UnitConfig* unit) {
    SoundManager::getInstance()->loadUnitSounds(unit->getUnitName());
    loadUnitImage(unit->getUnitName());
}

void ResourceManager::loadedTexture(engine::Texture* texture, const std::string& key) {
    if (texture) {
        // emplace keeps the first path if a key arrives twice, as when two slots show the same
        // icon; the second arrival still counts below.
        textures_.emplace(key, texture->path());
        engine::log("Loaded texture with key %s", key.c_str());
    }
    ++loaded_;
    if (texture && key.find(kFramesPrefix) != std::string::npos) {
        // What follows the colon is the unit's name: "frames:tank" gives "tank".
        const std::string name = key.substr(key.find(':') + 1);
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        // The first standing frame speaks for the whole sheet: if the cache has it, the plist is
        // not read again.
        if (!frames.getSpriteFrame(name + "_stay0001.png")) {
            const std::string plist = Resources::UNIT_ANIMATION_FOLDER + name + ".plist";
            frames.addFramesFromFile(plist, texture);
            engine::log("Load sprite cache %s %s %s", plist.c_str(), texture->path().c_str(),
                        key.c_str());
        }
    }
    // Told after the frames are registered and before the counters are reset, so the last report
    // has both numbers equal, such as 15 of 15.
    if (listener_)
        listener_->update(loaded_, total_);
    engine::log("Loaded count textures = %i of %i", loaded_, total_);
    // Both counters return to 0 once everything is in, so getTotal and getLoaded read 0 between
    // loadings.
    if (loaded_ == total_) {
        total_ = 0;
        loaded_ = 0;
    }
}

void ResourceManager::finishIfEmpty() {
    // With nothing queued, no arrival would ever reach the listener, so the completion is reported
    // from here. It must be called after the loader has finished counting.
    if (total_ == 0 && listener_)
        listener_->update(0, 0);
}
