// Textures by key (the path they were asked for), loaded at once or on worker threads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class DecodePool;

class TextureCache {
public:
    // Decodes an image file at a full path; null when it cannot be read. Called on worker
    // threads by asynchronous loads, so it must be safe from any thread.
    using Decoder = std::function<std::unique_ptr<Image>(const std::string& fullPath)>;
    // Receives the loaded texture on the game thread, or null when the file could not be read.
    using Completion = std::function<void(Texture*)>;

    static TextureCache& instance();
    ~TextureCache();

    // The texture for `path` (relative to the resource folders, or absolute), loaded now if it
    // is not cached yet; null with a log line when the file is missing or unreadable. The cache
    // keeps the texture until removed.
    Texture* addImage(const std::string& path);
    // Loads `path` on a worker thread and calls `done` on the game thread, from a later
    // GameThread::runPending (the director's next frame), never from inside this call. A cached
    // texture is handed over the same way. Several requests for one path share one decoding.
    void addImageAsync(const std::string& path, Completion done);
    // Puts an image in the cache under `key`, replacing what was there.
    Texture* addTexture(Image image, const std::string& key);

    // The cached texture for a key, or null.
    Texture* getTexture(const std::string& key) const;
    void removeTexture(const std::string& key);
    // Forgets every texture (those still shown stay alive through their sprites).
    void removeAll();
    std::size_t size() const { return textures_.size(); }
    // How many paths are being loaded asynchronously whose completions have not run yet.
    std::size_t pendingAsyncLoads() const { return waiting_.size(); }
    // Blocks until every decode asked for so far has handed its result to the game thread's
    // queue; the completions then run at the next GameThread::runPending.
    void waitForDecodes();
    // Drops the asynchronous loads not started, waits for those decoding, and forgets their
    // completions (done before the platform that decodes goes away).
    void cancelAsyncLoads();

    // Replaces the decoder (tests run without a platform); an empty one restores the default,
    // the platform's decodeImage.
    void setDecoder(Decoder decoder) { decoder_ = std::move(decoder); }

private:
    TextureCache();
    Decoder currentDecoder() const;
    void finishAsync(const std::string& path, std::unique_ptr<Image> image);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Completions waiting for each path being decoded.
    std::unordered_map<std::string, std::vector<Completion>> waiting_;
    Decoder decoder_;
    std::unique_ptr<DecodePool> pool_;
};

}  // namespace engine
