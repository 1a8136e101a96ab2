// Told when something is tapped or chosen; implemented by small classes nested in their owner.
#pragma once

class IOnClickListener {
public:
    virtual ~IOnClickListener() = default;
    virtual void onCLick(void* sender) = 0;
    // With a flag; does nothing unless overridden.
    virtual void onCLick(void* /*sender*/, bool /*flag*/) {}
};
