// Textures by key for the screen being shown, their loading in the background, and the
// localised strings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class Texture;
}
class ResourceLoadingListener;
class UnitConfig;

// Singleton, made on first use and kept for the run. Each loader clears the textures and sounds
// of the previous screen, then loads a screen's texture list (and what else that screen needs)
// asynchronously, counting what it expects and what has arrived and reporting each arrival to
// the listener. Game thread only.
class ResourceManager : public engine::Ref {
public:
    enum LENGUAGE { RUSSIAN = 0, ENGLISH = 1 };

    static ResourceManager* getInstance();
    // Destroys the manager; true if there was one.
    static bool DeleteInstance();

    // The device's language: the --lang option, else the desktop locale.
    std::string getSystemLang() const;
    // Sets the language and selects its strings file.
    void setLocal(LENGUAGE language);
    LENGUAGE getCurrentLeng() const { return language_; }
    // The localised text of the key; empty text for a missing key or strings file.
    std::string getString(const char* key);
    // The same with its marks "{1}", "{2}"... filled by the values in order.
    std::string getString(const char* key, const std::vector<std::string>& values);

    // The texture of a key of the current screen's list, loaded at once if it is not in memory;
    // null (and a log line) for a key the list does not name.
    engine::Texture* getTexture(const std::string& key);
    // The file a key stands for, or empty text.
    std::string getTexturePath(const std::string& key) const;

    // The loaders of the loading scene. The listener is borrowed: it must stay alive until the
    // loading completes or it is taken back with removeListener. A loading that expects nothing
    // reports completion (0 of 0) at once.
    void addTexturesConfig(const std::string& file, ResourceLoadingListener* listener);
    // The base screen: the list, then one picture for every soldier owned.
    void loadMainResources(const std::string& file, ResourceLoadingListener* listener);
    // The campaign map: the list, the map picture and the road of the open stage groups.
    void loadLevelsMap(const std::string& file, ResourceLoadingListener* listener);
    // The battle: the list, the battlefield, both armies' icons, sprites and sounds, and the
    // player's powers.
    void loadBattleConfigs(const std::string& file, const std::string& levelPath,
                           ResourceLoadingListener* listener);
    // One unit kind's sounds and sprite sheet.
    void loadUnit(UnitConfig* unit);
    // Completion of one asynchronous load: `texture` is null when the file could not be read,
    // which still counts as arrived.
    void loadedTexture(engine::Texture* texture, const std::string& key);
    // Forgets every texture and sound and sets both counters to 0.
    void clearTextures();
    // Stops reporting to the listener if it is the current one (its owner is going away).
    void removeListener(ResourceLoadingListener* listener);

    int getTotal() const { return total_; }
    int getLoaded() const { return loaded_; }

private:
    ResourceManager();
    // Starts loading one file under a key; its completion counts towards the current loading.
    void loadAsync(const std::string& path, const std::string& key);
    void loadUnitImage(const std::string& name);
    // Clears, then starts loading the list's textures and sounds (no completion report).
    void startTextureList(const std::string& file, ResourceLoadingListener* listener);
    // Reports completion when the loading just set up expects nothing.
    void finishIfEmpty();

    LENGUAGE language_ = ENGLISH;
    engine::Dictionary* strings_ = nullptr;
    std::map<std::string, std::string> textures_;
    ResourceLoadingListener* listener_ = nullptr;
    int total_ = 0;
    int loaded_ = 0;
};
