#include "base/MainMenuScene.h"

#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"

MainMenuScene::~MainMenuScene() {
    // The training manager works on the profile's lists: it goes first.
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    ProgressesManager::DeleteInstance();
}
