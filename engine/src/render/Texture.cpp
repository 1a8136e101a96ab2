/*
 * Holds an image with its path and a process-wide id, plus one slot of backend data tagged with
 * the backend that set it.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(Image image, std::string path)
    : image_(std::move(image)), path_(std::move(path)), id_(nextTextureId++) {}

Texture::~Texture() = default;

Texture::BackendData* Texture::backendData(const void* backend) const {
    // Data set by a different backend reads as null, so one backend cannot pick up another's.
    return backendOwner_ == backend ? backendData_.get() : nullptr;
}

void Texture::setBackendData(const void* backend, std::unique_ptr<BackendData> data) const {
    backendOwner_ = backend;
    backendData_ = std::move(data);
}

}  // namespace engine
