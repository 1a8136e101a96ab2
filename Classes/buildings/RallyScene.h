// The standalone rally-grid scene's layer: a rally controller of its own and a way back.
#pragma once

#include <memory>

#include "engine/scene/Layer.h"

class RallyController;

// The layer of the "rally" scene. Backspace goes straight back to the base, without the loading
// screen; its close button ends the application. Leaving its screen destroys its rally
// controller, then GameManager and ProfileManager: before the base is built when backspace
// leads there, so that the base never holds records of the singletons this screen destroys.
class RallyScene : public engine::Layer {
public:
    static constexpr const char* kCloseNormal = "CloseNormal.png";
    static constexpr const char* kCloseSelected = "CloseSelected.png";

    RallyScene();
    ~RallyScene() override;

    // The close button's action: ends the application.
    void menuCloseCallback();
    void onKeyReleased(int keyCode) override;

    RallyController* getRallyController() const { return rallyController_.get(); }

private:
    // Destroys the rally controller and this screen's singletons, once.
    void releaseScreen();

    std::unique_ptr<RallyController> rallyController_;
    bool released_ = false;
};
