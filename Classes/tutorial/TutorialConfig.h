// The tutorial file of the player's language, read into tutorials.
#pragma once

#include <memory>
#include <vector>

#include "catalogue/Config.h"

class TutorialModel;

// Over the file's dictionary ({"tutorials": [{"steps": [...]}, ...]}). A missing file gives no
// tutorials.
class TutorialConfig : public Config {
public:
    explicit TutorialConfig(const char* path) : Config(path) {}
    explicit TutorialConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // New models of every tutorial, in file order, each at its first step.
    std::vector<std::unique_ptr<TutorialModel>> createTutorials() const;
};
