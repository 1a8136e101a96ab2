// A horizontal bar that fills from the left; the bar of a timed job is also the way to finish
// the job at once for diamonds or to cancel it with a refund.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/XTLayer.h"
#include "profile/ITrackedBar.h"
#include "profile/Training.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class IProgressBarListener;

// Added to a layer when made (make it with engine::makeAutoreleased: the layer then holds it);
// its size is its background's. Once full, cancelled or removed it has ended for good.
class ProgressBar : public engine::XTLayer, public ITrackedBar {
public:
    static constexpr const char* kBackgroundFile = "progressbar_back.png";
    static constexpr const char* kFillFile = "progressbar.png";
    // One diamond for every started stretch of this many seconds of a job's whole length.
    static constexpr int kSecondsPerDiamond = 120;
    // The least height over which a bar takes taps: a finger's width and some room below it.
    static constexpr float kMinTouchHeight = 60;

    using BarClickCallback = std::function<void(ProgressBar*)>;

    // The bar pictures of the timed jobs; taps on the bar are reported.
    explicit ProgressBar(engine::Layer* layer);
    // Pictures from texture keys of the current screen; taps are not reported.
    ProgressBar(engine::Layer* layer, const std::string& backgroundKey, const std::string& fillKey);

    // Ends the bar and takes it off the screen.
    virtual void remove();
    // Percent; 100 or more ends the bar (told to the listener; removed when deleting).
    virtual void setProgress(float percent);
    // Not owned; null for none.
    virtual void setProgressBarListener(IProgressBarListener* listener) { listener_ = listener; }
    // The job shown (null for none). The bar keeps only the job's key and asks the timed-job
    // manager for the job whenever it needs it, so a job that ends and is freed is never read.
    virtual void setTraining(Training* training);
    // Reports taps inside the bar's touch box to the bar-click callback.
    void xtTapGesture(engine::Vec2 position) override;
    // Where the bar takes taps, in its own points: its rectangle, grown about its middle to
    // kMinTouchHeight, so that a thin bar is a target a finger can hit.
    engine::Rect getTouchBox() const;
    void onExit() override;

    // Also true for good once the bar has left the screen: nothing keeps a bar no one sees.
    bool isEnd() const override { return ended_; }
    void updateTime() override {}
    int getBuildType() const override { return buildType_; }
    void setBuildType(int buildType) { buildType_ = buildType; }
    // Remove the bar from the screen when it becomes full.
    void setDeleting(bool deleting) { deleting_ = deleting; }
    // Kept for the base map; the bar does not read it.
    void setInstantCount(int count) { instantCount_ = count; }
    int getInstantCount() const { return instantCount_; }
    void setBarClickListener(BarClickCallback callback) { onClick_ = std::move(callback); }
    // The job shown as it stands now; null without one, or once it has left its list. Do not
    // keep it.
    Training* getTraining() const;
    // The key of the job shown; 0 for none.
    Training::Key getTrainingKey() const { return trainingKey_; }
    // The percentage drawn (0 to 100).
    float getProgress() const;

    // The job's length in whole seconds; 0 without a job.
    int getMaxTime() const;
    // Diamonds to finish the job at once: one for every started 120 s of its whole length.
    int getNeededDaemonds() const;
    // Finishes the job at once for diamonds; with too few, shows "Not enough deamonds." (in the
    // player's language) and
    // changes nothing. Does nothing without a job or once the bar has ended.
    void perfomeEnd();
    // Cancels the job, giving back its gold less a fifth, and removes the bar. Does nothing
    // without a job or once the bar has ended.
    void close();

protected:
    engine::Layer* getParentLayer() const { return parent_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::ProgressTimer* getFill() const { return fill_; }
    IProgressBarListener* getListener() const { return listener_; }
    void setEnded() { ended_ = true; }
    // Draws the percentage without ending the bar, however full.
    void showProgress(float percent);

private:
    ProgressBar(engine::Layer* layer, engine::Sprite* background, engine::Sprite* fill);

    BarClickCallback onClick_;
    IProgressBarListener* listener_ = nullptr;
    engine::Layer* parent_;
    // Children, kept by the node tree.
    engine::Sprite* background_;
    engine::ProgressTimer* fill_;
    bool deleting_ = false;
    int instantCount_ = 0;
    bool ended_ = false;
    Training::Key trainingKey_ = 0;
    int buildType_ = 0;
};
