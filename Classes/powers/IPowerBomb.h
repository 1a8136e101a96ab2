// A bomb of an air strike, falling on its aim point; the battle makes it and its blast.
#pragma once

class IPowerBomb {
public:
    virtual ~IPowerBomb() = default;
    // One fight frame of `dt` battle seconds.
    virtual void update(float dt) = 0;
    // True once it has fallen and its picture has ended.
    virtual bool isEnd() const = 0;
};
