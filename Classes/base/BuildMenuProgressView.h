// The menu over a building whose job shows a bar: cancel the job, or finish it at once.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "ui/IBackKeyTarget.h"

namespace engine {
class Label;
}
class IMapMenuItem;
class IOnClickListener;
class ProgressBar;
class SoundMenuItem;

// Added to the building view beside the bar (z-order 20). The instant button carries the job's
// diamond price. Each button calls its listener (not owned) with the building view. A touch
// anywhere else calls the close listener, unless a confirmation window is on screen or a tutorial
// runs; so does the back key. When the bar ends the menu closes itself.
class BuildMenuProgressView : public engine::Layer, public IBackKeyTarget {
public:
    static constexpr int kZOrder = 20;

    BuildMenuProgressView(IMapMenuItem* layer, ProgressBar* bar);

    void setEndClickListener(IOnClickListener* listener) { endListener_ = listener; }
    void setInstantClickListener(IOnClickListener* listener) { instantListener_ = listener; }
    void setCloseListener(IOnClickListener* listener) { closeListener_ = listener; }
    void remove();

    engine::Rect getRectOfEnd() const;
    engine::Rect getRectOfInstant() const;

    void end(void* sender);
    void instant(void* sender);
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    bool onBackKey() override;

    SoundMenuItem* getInstantButton() const { return instantButton_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }

private:
    void call(IOnClickListener* listener);

    IOnClickListener* endListener_ = nullptr;
    IOnClickListener* instantListener_ = nullptr;
    IOnClickListener* closeListener_ = nullptr;
    IMapMenuItem* parent_;
    // Children, kept by the node tree.
    SoundMenuItem* endButton_;
    SoundMenuItem* instantButton_;
    engine::RefPtr<ProgressBar> bar_;
    engine::Label* priceLabel_;
};
