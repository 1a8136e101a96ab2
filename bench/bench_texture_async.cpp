// Loading 100 PNG pictures: asynchronously through the texture cache (decoded on its worker
// threads, completed on the game thread), against decoding them one after another on one
// thread. Each run starts with an empty cache; the pictures are written to a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../engine/platform/sdl/SdlMedia.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/GameThread.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr int kPictures = 100;
constexpr int kSide = 256;

// 100 different 256 x 256 pictures with gradients and noise, so decoding has real work to do.
const std::vector<std::string>& picturePaths() {
    static const std::vector<std::string> paths = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "sv_bench_textures";
        std::filesystem::create_directories(folder);
        std::vector<std::string> written;
        uint32_t noise = 12345;
        for (int n = 0; n < kPictures; ++n) {
            Image image;
            image.width = image.height = kSide;
            image.rgba.resize(kSide * kSide * 4);
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    noise = noise * 1664525u + 1013904223u;
                    uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
                    pixel[0] = static_cast<uint8_t>(x + n);
                    pixel[1] = static_cast<uint8_t>(y * 2);
                    pixel[2] = static_cast<uint8_t>((noise >> 24) & 0x3F);
                    pixel[3] = 255;
                }
            }
            const std::string path = (folder / ("picture" + std::to_string(n) + ".png")).string();
            savePng(image, path);
            written.push_back(path);
        }
        return written;
    }();
    return paths;
}

void BM_DecodeOneAfterAnother(benchmark::State& state) {
    const std::vector<std::string>& paths = picturePaths();
    TextureCache& cache = TextureCache::instance();
    for (auto _ : state) {
        cache.removeAll();
        for (const std::string& path : paths) {
            std::unique_ptr<Image> image = decodeImageFile(path);
            benchmark::DoNotOptimize(cache.addTexture(std::move(*image), path));
        }
    }
    cache.removeAll();
}
BENCHMARK(BM_DecodeOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAsynchronously(benchmark::State& state) {
    const std::vector<std::string>& paths = picturePaths();
    TextureCache& cache = TextureCache::instance();
    cache.setDecoder(decodeImageFile);
    for (auto _ : state) {
        cache.removeAll();
        int completed = 0;
        for (const std::string& path : paths) {
            cache.addImageAsync(path, [&completed](Texture* texture) {
                if (texture)
                    ++completed;
            });
        }
        // The game thread's part: run what the workers hand over until the last completion.
        while (completed < kPictures) {
            GameThread::instance().runPending();
            if (completed < kPictures)
                std::this_thread::yield();
        }
    }
    cache.setDecoder(nullptr);
    cache.removeAll();
}
BENCHMARK(BM_LoadAsynchronously)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
