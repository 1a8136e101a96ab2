// One entry of the base strip's list file.
#pragma once

#include <string>

// A building on the strip: the list's entry id, its kind (MapBuildConfig::BUILD_TYPE) and the
// base name of its pictures under "mainmenu/map/" (the level id is added to it).
class MapBuildModel {
public:
    MapBuildModel(int id, int type, std::string name)
        : id_(id), type_(type), name_(std::move(name)) {}

    int getId() const { return id_; }
    int getType() const { return type_; }
    const std::string& getName() const { return name_; }

private:
    int id_;
    int type_;
    std::string name_;
};
