// Starts, advances and completes the scripted tutorials and shows their steps on the overlay.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "tutorial/TutorialStep.h"

class TutorialConfig;
class TutorialLayer;
class TutorialModel;

// Singleton, read on first use from the tutorial file of the current language, kept across
// screens. Tutorials are numbered from 1 in file order; at most one runs at a time, and a
// running one is not saved. Completed tutorials are recorded in the profile. Game thread only.
class TutorialManager {
public:
    static TutorialManager* getInstance();
    // Destroys the manager; true if there was one.
    static bool DeleteInstance();
    // Forgets `layer` as the overlay if it is the one set (an overlay going away); creates no
    // manager.
    static void forgetTutorialLayer(TutorialLayer* layer);

    ~TutorialManager();

    // The overlay of the screen that opened (not owned; null for none).
    void setTutorialLayer(TutorialLayer* layer) { layer_ = layer; }
    TutorialLayer* getTutorialLayer() const { return layer_; }

    // Runs tutorial n from its 1-based step s (a step below 1 is read as 1). An unknown n is
    // ignored; an s beyond its steps completes it at once.
    void startTutorial(int n, int step);
    // The next step of the running tutorial, completing it after its last.
    void continueTutorial();
    // Records n as completed (saving the profile) and stops the running tutorial.
    void completeTutorial(int n);
    // Stops the running tutorial without recording anything.
    void stopTutorial() { running_ = -1; }
    // Stops it and hides its step: for a screen that has gone past what the step waits for (a
    // battle over, a payment refused). Its hook starts it again another time.
    void leaveTutorial();

    bool isNowTutorial() const { return running_ != -1; }
    // -1 when none runs.
    int getNumberOfCurrentTutorial() const { return running_; }
    // 1-based; 0 when none runs.
    int getNumberOfCurrentStep() const;
    // A copy of the running step; an empty step when none runs.
    TutorialStep getCurrentTutorialStep() const;
    // Cuts a tap-through hole on the overlay and points the arrow at it.
    void setEreaseWithArrow(const engine::Rect& rect);

    int getTutorialCount() const { return static_cast<int>(tutorials_.size()); }

private:
    TutorialManager();
    TutorialModel* runningModel() const;
    void hideOverlay();

    std::vector<std::unique_ptr<TutorialModel>> tutorials_;
    std::unique_ptr<TutorialConfig> config_;
    int running_ = -1;
    TutorialLayer* layer_ = nullptr;
};
