#include "battle/BattleScene.h"

#include "app/DictionaryCache.h"
#include "profile/ProfileManager.h"

BattleScene::~BattleScene() {
    ProfileManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

void BattleScene::setLevel(const std::string& levelPath, int levelId) {
    levelPath_ = levelPath;
    levelId_ = levelId;
}
