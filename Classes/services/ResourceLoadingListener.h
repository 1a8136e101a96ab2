// What the resource loaders tell about their progress.
#pragma once

// Told each time one more texture of the current loading has arrived. Game thread only.
class ResourceLoadingListener {
public:
    virtual ~ResourceLoadingListener() = default;
    // `loaded` of the `total` textures expected so far have arrived.
    virtual void update(int loaded, int total) = 0;
};
