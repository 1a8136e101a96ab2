// A clean world for the interface tests: a headless driver running a scene with one layer, the
// built game data behind optional folders of test data, the textures of a screen's list loaded,
// the English strings (condition messages too), a temporary writable folder, captured log lines,
// and every singleton of the game gone afterwards. No tutorial runs unless the test's data folders
// bring tutorial files.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "app/InterfaceHooks.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine_core/TestSupport.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"
#include "services/MusicManager.h"
#include "services/ResourceLoadingListener.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

namespace ui_testing {

class IgnoreLoading : public ResourceLoadingListener {
public:
    void update(int, int) override {}
};

class UiTest : public ::testing::Test {
protected:
    // Folders searched before the built game data.
    virtual std::vector<std::string> dataFolders() const { return {}; }
    // The texture list loaded for the test.
    virtual const char* textureList() const { return "main_scene_images.plist"; }

    void SetUp() override {
        driver = std::make_unique<engine::HeadlessDriver>();
        writable_ = std::make_unique<testing_support::WritableFolderScope>(folder_.path());
        std::vector<std::string> folders = dataFolders();
        writeEmptyTutorials();
        folders.push_back(noTutorials_.path());
        folders.push_back(SV_RESOURCE_DIR);
        engine::Files::instance().setResourceFolders(folders);
        log = std::make_unique<testing_support::LogCapture>();
        GameHooks::install();
        ResourceManager::getInstance()->setLocal(ResourceManager::ENGLISH);
        layer = engine::Layer::create();
        startWith(layer);
        ResourceManager::getInstance()->addTexturesConfig(textureList(), &loading_);
        ASSERT_TRUE(driver->stepUntilLoaded());
    }

    void TearDown() override {
        InterfaceHooks::uninstall();
        GameHooks::uninstall();
        driver.reset();
        TutorialManager::DeleteInstance();
        TrainingManager::DeleteInstance();
        ProgressesManager::DeleteInstance();
        ProfileManager::DeleteInstance();
        PowersManager::DeleteInstance();
        GameManager::DeleteInstance();
        MusicManager::DeleteInstance();
        SoundManager::DeleteInstance();
        ResourceManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::ReleasePool::current().drain();
        log.reset();
        writable_.reset();
        engine::Files::instance().setResourceFolders({});
    }

    // Runs a new scene whose only child is `sceneLayer`.
    void startWith(engine::Layer* sceneLayer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(sceneLayer);
        driver->start(scene);
    }

    // A tap on the centre of a node, then long enough for the tap to be recognised.
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver->step(20);
    }

    // Runs frames for `seconds` of game time.
    void run(double seconds) {
        driver->step(static_cast<int>(seconds / engine::HeadlessDriver::kFrameSeconds + 0.5));
    }

    void setDiamonds(int diamonds) {
        ProfileManager* profile = ProfileManager::getInstance();
        profile->addDiamonds(diamonds - profile->getDiamonds());
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    std::unique_ptr<testing_support::LogCapture> log;
    // The running scene's layer (kept by the scene).
    engine::Layer* layer = nullptr;

private:
    // Tutorial files without tutorials, found before the shipped ones.
    void writeEmptyTutorials() {
        const char* empty =
            "<plist version=\"1.0\"><dict><key>tutorials</key><array/></dict></plist>";
        for (const char* name : {Resources::TUTORIAL_PATH_EN, Resources::TUTORIAL_PATH_RU})
            std::ofstream(noTutorials_.file(name)) << empty;
    }

    testing_support::TempFolder noTutorials_;
    testing_support::TempFolder folder_;
    std::unique_ptr<testing_support::WritableFolderScope> writable_;
    IgnoreLoading loading_;
};

}  // namespace ui_testing
