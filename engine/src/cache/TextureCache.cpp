/*
 * Loads images into textures kept by key, at once on the caller's thread or through a pool of
 * decoding workers. For an asynchronous load, addImageAsync records the callback and submits a
 * decode, the worker posts the image to the game thread's queue, and finishAsync makes the texture
 * there and calls those waiting. The maps have no lock, so the workers leave them alone.
 */
#include "engine/cache/TextureCache.h"

#include <algorithm>
#include <thread>

#include "cache/DecodePool.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
unsigned decodeThreads() {
    // hardware_concurrency gives 0 when the count is unknown, which becomes 1 thread here; 16
    // becomes 4.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}
}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // Workers post to the game thread's queue: make sure it outlives them.
    GameThread::instance();
}

TextureCache::~TextureCache() = default;

TextureCache::Decoder TextureCache::currentDecoder() const {
    if (decoder_)
        return decoder_;
    Platform* platform = Director::instance().getPlatform();
    if (!platform)
        return [](const std::string&) { return std::unique_ptr<Image>(); };
    return [platform](const std::string& fullPath) { return platform->decodeImage(fullPath); };
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTexture(path))
        return cached;
    const std::string fullPath = Files::instance().fullPath(path);
    std::unique_ptr<Image> image = fullPath.empty() ? nullptr : currentDecoder()(fullPath);
    if (!image || image->empty()) {
        log("Cannot load the image %s", logName(path).c_str());
        return nullptr;
    }
    return addTexture(std::move(*image), path);
}

void TextureCache::addImageAsync(const std::string& path, Completion done) {
    if (Texture* cached = getTexture(path)) {
        RefPtr<Texture> texture(cached);
        // Even a cached texture is reported through the queue, so the callback doesn't run inside
        // this call. The RefPtr keeps the texture alive if it leaves the cache meanwhile.
        GameThread::instance().post([texture, done = std::move(done)] {
            if (done)
                done(texture.get());
        });
        return;
    }
    auto [waiting, first] = waiting_.try_emplace(path);
    waiting->second.push_back(std::move(done));
    // A further request for a path still loading just joins the list, so the image is decoded
    // once.
    if (!first)
        return;
    if (!pool_)
        pool_ = std::make_unique<DecodePool>(decodeThreads());
    const std::string fullPath = Files::instance().fullPath(path);
    // The full path and the decoder are settled on the calling thread, so the worker needn't read
    // decoder_ or ask Files and Director.
    pool_->submit([this, path, fullPath, decode = currentDecoder()] {
        std::unique_ptr<Image> image = fullPath.empty() ? nullptr : decode(fullPath);
        // std::function needs a copyable callable and a unique_ptr can't be copied, so the image
        // travels in a shared holder.
        auto shared = std::make_shared<std::unique_ptr<Image>>(std::move(image));
        GameThread::instance().post(
            [this, path, shared] { finishAsync(path, std::move(*shared)); });
    });
}

void TextureCache::finishAsync(const std::string& path, std::unique_ptr<Image> image) {
    // A cancelled load has nobody waiting and leaves nothing in the cache.
    auto node = waiting_.extract(path);
    if (node.empty())
        return;
    // A synchronous load of the same path may have finished first: keep that texture.
    RefPtr<Texture> texture(getTexture(path));
    if (!texture && image && !image->empty())
        texture = addTexture(std::move(*image), path);
    if (!texture)
        log("Cannot load the image %s", logName(path).c_str());
    // The entry has already left waiting_, so a callback may request the same path or cancel loads
    // without disturbing this list.
    for (Completion& done : node.mapped()) {
        if (done)
            done(texture.get());
    }
}

Texture* TextureCache::addTexture(Image image, const std::string& key) {
    RefPtr<Texture> texture = makeRef<Texture>(std::move(image), key);
    textures_[key] = texture;
    return texture.get();
}

Texture* TextureCache::getTexture(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeAll() {
    textures_.clear();
}

// Returns once decoding is done; the callbacks still wait for the game thread to run its queue.
void TextureCache::waitForDecodes() {
    if (pool_)
        pool_->waitUntilIdle();
}

void TextureCache::cancelAsyncLoads() {
    // Destroying the pool joins its workers, so no decode is still running when the waiting list
    // is cleared.
    pool_.reset();
    waiting_.clear();
}

}  // namespace engine
