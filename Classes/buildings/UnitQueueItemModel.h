// One queued soldier as the barracks' queue shows it.
#pragma once

#include <string>

// The unit kind's name and the id of its training job.
class UnitQueueItemModel {
public:
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTrainingId() const { return trainingId_; }
    void setTrainingId(int id) { trainingId_ = id; }

private:
    std::string name_;
    int trainingId_ = 0;
};
