// The controller of the rally point: the rally grid window.
#pragma once

#include <memory>
#include <vector>

#include "buildings/IOnTouchListener.h"
#include "buildings/IRallyGridListener.h"
#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class RallyModel;
class RallyView;

// Made by the base map on the base layer; opens the building's windows on that layer. The rally
// window shows the soldiers owned; "deploy" writes where they stand to the profile as the army.
class RallyController : public MappesControllers {
public:
    explicit RallyController(engine::Layer* layer);
    ~RallyController() override;

    // Tells show() and opens the rally window with the soldiers owned, the saved grid applied.
    void show() override;
    // Tells hide() and removes the open windows.
    void close();
    // Writes the grid to the profile and closes (refused at tutorial 3's step 3).
    void deploy();

    // The open rally window, or null.
    RallyView* getRallyView() const { return rallyView_; }

private:
    class OnRallyItemTouchListener : public IOnTouchListener {
    public:
        explicit OnRallyItemTouchListener(RallyController* owner) : owner_(owner) {}
        void touch(void* item) override;
        void move(void*) override {}
        void end(void*) override {}

    private:
        RallyController* owner_;
    };
    class OnRallyGridListener : public IRallyGridListener {
    public:
        explicit OnRallyGridListener(RallyController* owner) : owner_(owner) {}
        void touch(RallyModel* model) override;

    private:
        RallyController* owner_;
    };
    class OnCloseClickListener : public IOnClickListener {
    public:
        explicit OnCloseClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void*) override;

    private:
        RallyController* owner_;
    };
    class OnDeployClickListener : public IOnClickListener {
    public:
        explicit OnDeployClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void*) override;

    private:
        RallyController* owner_;
    };

    // A soldier let go over the list leaves the profile's grid: exactly its own entry.
    static void removeFromGrid(const RallyModel& model);

    // Held by the base layer while open.
    RallyView* rallyView_ = nullptr;
    engine::Layer* layer_;
    std::vector<std::unique_ptr<RallyModel>> models_;
    std::unique_ptr<OnRallyItemTouchListener> itemTouchListener_;
    std::unique_ptr<OnRallyGridListener> gridListener_;
    std::unique_ptr<OnCloseClickListener> closeListener_;
    std::unique_ptr<OnDeployClickListener> deployListener_;
};
