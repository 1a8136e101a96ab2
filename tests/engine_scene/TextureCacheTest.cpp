/*
 * Tests the two ways into the texture cache: addImage, which decodes before it returns, and
 * addImageAsync, which decodes on a worker and delivers on the game thread. The tests play the
 * game thread themselves: they request a load, wait until the worker has posted its result, then
 * run a main loop step that calls the completions. Several replace the decoder with one that
 * counts, records its thread or blocks, and then hands over to decodePngSize. The cache is a
 * singleton, so the counts rely on its being empty when a test begins.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "SceneTestSupport.h"
#include "engine/core/GameThread.h"

using namespace engine;
using scene_test::decodePngSize;
using scene_test::SceneTest;

namespace {

// Waits, at most a few seconds, for a worker thread to hand something to the game thread.
bool waitForPostedWork() {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only asks whether something is queued and runs none of it, so a caller can still check that
    // nothing has been delivered.
    while (!GameThread::instance().hasPending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class TextureCacheTest : public SceneTest {
protected:
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, AnImageIsDecodedOnceAndKeptUnderItsPath) {
    int decodes = 0;
    cache.setDecoder([&decodes](const std::string& path) {
        ++decodes;
        return decodePngSize(path);
    });
    Texture* texture = cache.addImage("units.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->contentSize(), Size(32, 32));
    EXPECT_EQ(texture->path(), "units.png");
    EXPECT_EQ(cache.addImage("units.png"), texture);
    EXPECT_EQ(cache.getTexture("units.png"), texture);
    // Two addImage calls and a lookup have gone by: the second addImage was answered from the
    // cache.
    EXPECT_EQ(decodes, 1);

    cache.removeAll();
    EXPECT_EQ(cache.getTexture("units.png"), nullptr);
}

TEST_F(TextureCacheTest, UnreadableFilesGiveNullAndOneLogLineEach) {
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("frames.plist"), nullptr);  // there, but not a picture
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("missing.png"), std::string::npos);
    EXPECT_NE(logs[1].find("frames.plist"), std::string::npos);
    // A failed load leaves no entry behind, not even an empty one.
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, AnAddedImageReplacesTheOneUnderItsKey) {
    // Four bytes a pixel: 2 x 2 needs 16 and 4 x 4 needs 64.
    Image small{2, 2, std::vector<uint8_t>(16, 255)};
    Image large{4, 4, std::vector<uint8_t>(64, 255)};
    cache.addTexture(small, "shot");
    Texture* replaced = cache.addTexture(large, "shot");
    EXPECT_EQ(cache.getTexture("shot"), replaced);
    EXPECT_EQ(replaced->pixelWidth(), 4);
}

TEST_F(TextureCacheTest, AsynchronousLoadsDecodeOnAWorkerAndCompleteOnTheGameThread) {
    // Guards decodeThreads, which the worker writes and the test reads. The two delivery lists
    // need no lock, since completions run on the test's own thread.
    std::mutex mutex;
    std::vector<std::thread::id> decodeThreads;
    cache.setDecoder([&](const std::string& path) {
        std::lock_guard lock(mutex);
        decodeThreads.push_back(std::this_thread::get_id());
        return decodePngSize(path);
    });
    std::vector<Texture*> delivered;
    std::vector<std::thread::id> deliveryThreads;
    const auto done = [&](Texture* texture) {
        delivered.push_back(texture);
        deliveryThreads.push_back(std::this_thread::get_id());
    };
    cache.addImageAsync("units.png", done);
    cache.addImageAsync("units.png", done);  // shares the first one's decoding

    ASSERT_TRUE(waitForPostedWork());
    EXPECT_TRUE(delivered.empty()) << "completions wait for the game thread's next frame";
    Director::instance().mainLoopStep(0);

    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(cache.getTexture("units.png"), delivered[0]);
    for (std::thread::id id : deliveryThreads)
        EXPECT_EQ(id, std::this_thread::get_id());
    std::lock_guard lock(mutex);
    // One decode served both requests, which is why both completions got the same pointer.
    ASSERT_EQ(decodeThreads.size(), 1u);
    EXPECT_NE(decodeThreads[0], std::this_thread::get_id());
}

TEST_F(TextureCacheTest, AnAsynchronousLoadOfAMissingFileCompletesWithNullAndALogLine) {
    bool called = false;
    // Starts as a value that is neither null nor a texture and is never dereferenced, so the null
    // checked below can only have come from the completion.
    Texture* delivered = reinterpret_cast<Texture*>(1);
    cache.addImageAsync("missing.png", [&](Texture* texture) {
        called = true;
        delivered = texture;
    });
    ASSERT_TRUE(waitForPostedWork());
    Director::instance().mainLoopStep(0);
    EXPECT_TRUE(called);
    EXPECT_EQ(delivered, nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("missing.png"), std::string::npos);
}

TEST_F(TextureCacheTest, AnAsynchronousLoadOfACachedTextureStillWaitsForTheNextFrame) {
    Texture* cached = cache.addImage("units.png");
    Texture* delivered = nullptr;
    cache.addImageAsync("units.png", [&](Texture* texture) { delivered = texture; });
    // A cached texture is not delivered inside the call either, so callers see the same order of
    // events whether or not the image was loaded before. A single step must be enough, with no
    // wait for a worker.
    EXPECT_EQ(delivered, nullptr);
    Director::instance().mainLoopStep(0);
    EXPECT_EQ(delivered, cached);
}

}  // namespace

TEST_F(TextureCacheTest, CancelledLoadsWaitForTheirDecodeAndNeverComplete) {
    // A handshake with the worker: it sets the first flag once inside the decoder and stays there
    // until the second is set. Both are locals used from another thread, so the decode must be
    // over before the test returns.
    std::atomic<bool> decoding{false};
    std::atomic<bool> release{false};
    cache.setDecoder([&](const std::string& path) {
        decoding = true;
        while (!release)
            std::this_thread::yield();
        return decodePngSize(path);
    });
    int completions = 0;
    cache.addImageAsync("units.png", [&completions](Texture*) { ++completions; });
    // Without this wait the cancel could come before the decode had started, and the case of a
    // decode in progress would go untested.
    while (!decoding)
        std::this_thread::yield();

    // The decode in progress must end before the cancel returns: let it go from another thread.
    std::thread releaser([&release] { release = true; });
    cache.cancelAsyncLoads();
    releaser.join();
    EXPECT_EQ(cache.pendingAsyncLoads(), 0u);

    // Runs whatever may still be queued: even then no completion is called and the decoded image
    // does not enter the cache.
    GameThread::instance().runPending();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(cache.getTexture("units.png"), nullptr);
}
