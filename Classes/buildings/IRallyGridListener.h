// Told when a touch begins on a soldier standing on the rally grid.
#pragma once

class RallyModel;

class IRallyGridListener {
public:
    virtual ~IRallyGridListener() = default;
    virtual void touch(RallyModel* model) = 0;
};
