// One soldier in the rally window: its kind, which soldier of that kind, and where it stands.
#pragma once

#include <string>

// A soldier of the profile as the rally window moves it between the list and the grid.
class RallyModel {
public:
    int getUnitId() const { return unitId_; }
    void setUnitId(int id) { unitId_ = id; }
    int getPostId() const { return postId_; }
    void setPostId(int id) { postId_ = id; }
    // The grid column and row, -1 until placed.
    int getRelationX() const { return relationX_; }
    int getRelationY() const { return relationY_; }
    void setRelationPos(int x, int y) {
        relationX_ = x;
        relationY_ = y;
    }
    // The picture file ("unit_image/rally_<name>.png").
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The same soldier: kind, picture, name and post id.
    bool operator==(const RallyModel& other) const {
        return unitId_ == other.unitId_ && path_ == other.path_ && name_ == other.name_ &&
               postId_ == other.postId_;
    }

private:
    int unitId_ = -1;
    int postId_ = 1;
    int relationX_ = -1;
    int relationY_ = -1;
    std::string path_;
    std::string name_;
};
