// The loading screen: loads the next screen's resources, shows a percentage, then switches.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Layer.h"
#include "services/ResourceLoadingListener.h"

namespace engine {
class Label;
}

// The layer of the "scene_load" scene. Made the running scene at once, then told where to go
// with setNextScene or setNextSceneBattle; replaces itself with that screen on the frame after
// every counted texture has arrived.
class LoadScene : public engine::Layer {
public:
    // Reports the loaders' progress to the loading layer.
    class UpdateResourceListener : public ResourceLoadingListener {
    public:
        explicit UpdateResourceListener(LoadScene* scene) : scene_(scene) {}
        // Shows loaded/total as a whole percentage (100 when they are equal).
        void update(int loaded, int total) override;

    private:
        LoadScene* scene_;
    };

    LoadScene();
    ~LoadScene() override;

    // Replaces the running scene at once with a new loading screen and returns its layer, to be
    // told where to go.
    static LoadScene* start();

    // Remembers the screen to show next ("splash", "main", "levels_map", "rally") and starts
    // loading its resources.
    void setNextScene(const char* name);
    // The same for the battle of a stage; `previousScene` is where the game goes back to when
    // the stage cannot be fought.
    void setNextSceneBattle(std::string levelPath, int levelId, std::string previousScene = "main");

    // Switches once the progress reaches 100.
    void update(float dt) override;

    float getProgress() const { return progress_; }
    const std::string& getNextSceneName() const { return nextScene_; }
    engine::Label* getPercentageLabel() const { return label_; }

private:
    void setProgress(float percentage);
    void startListening();

    engine::Label* label_ = nullptr;
    std::string levelPath_;
    int levelId_ = 0;
    std::string previousScene_;
    float progress_ = 0;
    std::string nextScene_;
    std::unique_ptr<UpdateResourceListener> listener_;
    bool switched_ = false;
};
